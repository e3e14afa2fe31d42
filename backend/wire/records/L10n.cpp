/*
 * Finds a text in one pass over the block, remembering a fallback until an exact language match
 * ends the search.
 */
#include "backend/wire/records/L10n.h"

namespace Assets::Scripts::Backend {

// A matching entry whose text is null returns null, not "ERROR".
OptString L10n::GetLocalizedContent(const OptString& wantedLocale, const OptString& id) const {
    OptString fallback;
    bool hasFallback = false;
    if (texts) {
        for (const auto& entry : *texts) {
            if (!entry || entry->id != id) continue;
            if (entry->locale == wantedLocale) return entry->text;
            // Here `locale` is the block's own field, not the argument.
            if (entry->locale == locale) {
                fallback = entry->text;
                hasFallback = true;
            }
        }
    }
    return hasFallback ? fallback : OptString{"ERROR"};
}

}  // namespace Assets::Scripts::Backend
