/*
 * Joins the answer envelope with one game record, so a single read yields both the status code and
 * the stored progress.
 */
#pragma once

#include <memory>

#include "backend/wire/records/BackendResponse.h"
#include "backend/wire/records/mission/Game.h"

namespace Assets::Scripts::Backend::Mission {

// The answer of "setGameData" and "getGameData".
struct GameResponse : BackendResponse {
    // Null when the answer carries no game.
    std::shared_ptr<Game> game;
};

}  // namespace Assets::Scripts::Backend::Mission

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Mission::GameResponse> {
    using R = Assets::Scripts::Backend::Mission::GameResponse;
    static constexpr auto list = Assets::Scripts::Backend::AnswerMembers(Member{"game", &R::game});
};
