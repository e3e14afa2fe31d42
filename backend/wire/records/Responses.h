/*
 * Each answer type inherits the envelope's code, message and hash and adds its own payload. The
 * tables below are built with AnswerMembers, which puts the envelope's entries first, so one read
 * fills both the base and the derived fields. Payload pointers and lists stay null when the answer
 * lacks them, so callers must check before use.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "backend/wire/records/Asset.h"
#include "backend/wire/records/BackendResponse.h"
#include "backend/wire/records/News.h"
#include "backend/wire/records/Profile.h"
#include "backend/wire/records/Rank.h"
#include "backend/wire/records/Version.h"

// The typed answers of the backend namespace; the game, tracking and tournament
// answers sit beside their records.
namespace Assets::Scripts::Backend {

// "getAssets"
struct AssetResponse : BackendResponse {
    OptString locale;
    // Null when absent, and single entries may be null too.
    List<Asset> asset;
};

// "getVersion"
struct VersionResponse : BackendResponse {
    std::shared_ptr<Version> version;
};

// "getNews"
struct NewsResponse : BackendResponse {
    List<News> news;
};

// "authenticate", "setUserData", "getUserData"
struct ProfileResponse : BackendResponse {
    // The login key.
    OptString token;
    // Stays 0 when the answer has no such member.
    std::int32_t uid = 0;
    std::shared_ptr<Profile> profile;
};

// "register", "resend", "activate", "resetPassword": the envelope only.
struct ProfileRequestResponse : BackendResponse {};

// "getRanking"
struct RankResponse : BackendResponse {
    List<Rank> rank;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::AssetResponse> {
    using R = Assets::Scripts::Backend::AssetResponse;
    // The full order is code, message, hash, locale, asset. The envelope's entries point into the
    // base struct, and such member pointers also work on the derived record.
    static constexpr auto list =
        Assets::Scripts::Backend::AnswerMembers(Member{"locale", &R::locale}, Member{"asset", &R::asset});
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::VersionResponse> {
    using R = Assets::Scripts::Backend::VersionResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"version", &R::version});
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::NewsResponse> {
    using R = Assets::Scripts::Backend::NewsResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"news", &R::news});
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::ProfileResponse> {
    using R = Assets::Scripts::Backend::ProfileResponse;
    // The profile is read through its own table, so a bad value inside it fails the whole answer,
    // with a path such as "profile.validated".
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(
        Member{"token", &R::token}, Member{"uid", &R::uid}, Member{"profile", &R::profile});
};

// Tables are not inherited with the struct, so even an answer without a payload needs its own.
template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::ProfileRequestResponse> {
    // With no arguments the result is just the envelope's three members.
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers();
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::RankResponse> {
    using R = Assets::Scripts::Backend::RankResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"rank", &R::rank});
};
