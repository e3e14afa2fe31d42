#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/runtime/HandlerKey.h"

namespace jyr::views {

// A question a view asks the rules (is this card selected, may one more be
// selected). The rules add their answer and remove it when they are done;
// when several are added, the last one answers, and an unanswered question
// is skipped by the view (IsSet).
template <class R, class... Args>
class ViewQuery {
public:
    using Answer = std::function<R(Args...)>;

    void Add(eng::HandlerKey key, Answer answer) { answers.emplace_back(key, std::move(answer)); }
    // Takes away the last answer added under that key.
    void Remove(const eng::HandlerKey& key) {
        for (auto entry = answers.rbegin(); entry != answers.rend(); ++entry) {
            if (entry->first == key) {
                answers.erase(std::next(entry).base());
                return;
            }
        }
    }
    bool IsSet() const { return !answers.empty(); }
    // Only when IsSet.
    R Ask(Args... args) const { return answers.back().second(std::forward<Args>(args)...); }

private:
    std::vector<std::pair<eng::HandlerKey, Answer>> answers;
};

}  // namespace jyr::views
