#pragma once

#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerRule.h"
#include "backend/wire/answers/AnswerTexts.h"
#include "backend/wire/records/Responses.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "backend/wire/records/tournament/TournamentResponse.h"
#include "backend/wire/records/tracking/DataResponse.h"

// The answer checks of each service operation, named after the operation.
// Operations that read only the envelope (register, resend, activate, reset
// password, set score, set certificate, set language) and `GetVersion` use a
// default rule, which checks nothing beyond the code.
namespace Assets::Scripts::Backend::AnswerRules {

using Tournament::TournamentResponse;
using Tracking::DataResponse;
using GameResponse = Mission::GameResponse;

inline AnswerRule<AssetResponse> GetAssets() {
    return {{{[](const AssetResponse& a) { return a.asset.has_value(); }, Services::RESPONSE_SYSTEM_ERROR,
              AnswerTexts::ASSET_NULL}},
            {}};
}

inline AnswerRule<NewsResponse> GetNews() {
    return {{{[](const NewsResponse& a) { return a.news.has_value(); }, Services::RESPONSE_SYSTEM_ERROR,
              AnswerTexts::ASSET_NULL}},
            {}};
}

// The login: a login key first, then the profile. An empty key is no key: it
// could not authenticate any later call.
inline AnswerRule<ProfileResponse> Authenticate() {
    return {{{[](const ProfileResponse& a) { return a.token.has_value() && !a.token->empty(); },
              Services::RESPONSE_SYSTEM_ERROR, AnswerTexts::AUTHENTICATION_KEY_NULL},
             {[](const ProfileResponse& a) { return a.profile != nullptr; }, Services::RESPONSE_SYSTEM_ERROR,
              AnswerTexts::PROFILE_NULL}},
            {}};
}

// `SetUserData` and `GetUserData`.
inline AnswerRule<ProfileResponse> UserData() {
    return {{{[](const ProfileResponse& a) { return a.profile != nullptr; }, Services::RESPONSE_SYSTEM_ERROR,
              AnswerTexts::PROFILE_NULL}},
            {}};
}

inline AnswerRule<GameResponse> SetGameData() {
    return {{{[](const GameResponse& a) { return a.game != nullptr; }, Services::RESPONSE_GAME_DATA_EMPTY_ERROR,
              AnswerTexts::GAME_NULL}},
            {}};
}

// A player without stored progress gets an answer without `game`, which is
// fulfilled; a game record that is there must match its hash.
inline AnswerRule<GameResponse> GetGameData() {
    return {{}, [](const GameResponse& a) { return CheckPayloadHash(a.game, a.hash); }};
}

inline AnswerRule<DataResponse> SetData() {
    return {{{[](const DataResponse& a) { return a.data != nullptr; }, Services::RESPONSE_USER_DATA_EMPTY_ERROR,
              AnswerTexts::DATA_NULL}},
            {}};
}

inline AnswerRule<DataResponse> GetData() {
    return {{}, [](const DataResponse& a) { return CheckPayloadHash(a.data, a.hash); }};
}

inline AnswerRule<TournamentResponse> GetTournaments() {
    return {{{[](const TournamentResponse& a) { return a.tournament.has_value(); },
              Services::RESPONSE_SYSTEM_ERROR, AnswerTexts::TOURNAMENTS_NULL}},
            {}};
}

inline AnswerRule<RankResponse> GetRanking() {
    return {{{[](const RankResponse& a) { return a.rank.has_value(); }, Services::RESPONSE_SYSTEM_ERROR,
              AnswerTexts::RANK_NULL}},
            {}};
}

}  // namespace Assets::Scripts::Backend::AnswerRules
