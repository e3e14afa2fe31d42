#pragma once

#include <tuple>

#include "backend/wire/json/RecordMembers.h"
#include "backend/wire/records/WireTypes.h"

namespace Assets::Scripts::Backend {

// One translated text of an `L10n` block.
struct Text {
    OptString id;
    OptString locale;
    OptString text;
};

// A block of translated texts in several languages.
struct L10n {
    // The block's own language, the fallback of a lookup.
    OptString locale;
    List<Text> texts;

    // The text of `id` in `locale`; failing that the text of `id` in the block's
    // own language (the last such entry), failing that "ERROR".
    OptString GetLocalizedContent(const OptString& locale, const OptString& id) const;
};

}  // namespace Assets::Scripts::Backend

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::Text> {
    using R = Assets::Scripts::Backend::Text;
    static constexpr auto list = std::tuple{Member{"id", &R::id}, Member{"locale", &R::locale},
                                            Member{"text", &R::text}};
};

template <>
struct Libs::IO::RecordMembers<Assets::Scripts::Backend::L10n> {
    using R = Assets::Scripts::Backend::L10n;
    static constexpr auto list = std::tuple{Member{"locale", &R::locale}, Member{"texts", &R::texts}};
};
