/*
 * Extends the common backend answer with a list of tournaments and gives its JSON mapping, where
 * the key is the singular "tournament" although the value is a list.
 */
#pragma once

#include "backend/wire/records/BackendResponse.h"
#include "backend/wire/records/tournament/Tournament.h"

namespace Assets::Scripts::Backend::Tournament {

// The answer of "getTournaments".
struct TournamentResponse : BackendResponse {
    List<Tournament> tournament;
};

}  // namespace Assets::Scripts::Backend::Tournament

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Tournament::TournamentResponse> {
    using R = Assets::Scripts::Backend::Tournament::TournamentResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"tournament", &R::tournament});
};
