#pragma once

#include <string_view>

namespace Assets::Scripts::Backend {

// The texts of the rejections the client raises itself while reading answers.
struct AnswerTexts {
    // Shared by a missing `asset` and a missing `news`.
    static constexpr std::string_view ASSET_NULL = "asset null";
    static constexpr std::string_view TOURNAMENTS_NULL = "tournaments null";
    static constexpr std::string_view RANK_NULL = "rank null";
    static constexpr std::string_view PROFILE_NULL = "profile null";
    static constexpr std::string_view AUTHENTICATION_KEY_NULL = "authentication_key null";
    static constexpr std::string_view GAME_NULL = "game null";
    static constexpr std::string_view DATA_NULL = "data null";
    static constexpr std::string_view UNMATCH_HASH = "unmatch hash";
    static constexpr std::string_view DOWNLOADED_DATA_EMPTY = "Downloaded data is empty";
    // An empty answer (or a bare null) holds no envelope to check, so it is refused.
    static constexpr std::string_view EMPTY_ANSWER = "empty answer";
};

}  // namespace Assets::Scripts::Backend
