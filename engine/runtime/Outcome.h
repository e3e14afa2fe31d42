#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/runtime/Verify.h"

namespace eng {

// The result of an operation on the outside world (files, XML, JSON, SQLite,
// HTTP, codecs, devices): a value, or an error text that says what went wrong.
// It is the one way the whole tree reports such failures; callers must look.
// Our own broken invariants are not results: they stop the program (Verify.h).
template <class T>
struct [[nodiscard]] Outcome {
    std::optional<T> value;
    std::string error;

    static Outcome Success(T v) { return {std::move(v), {}}; }
    static Outcome Failure(std::string e) { return {std::nullopt, std::move(e)}; }
    bool Ok() const { return value.has_value(); }
    explicit operator bool() const { return Ok(); }
    // The value, or `fallback` when the operation failed.
    T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }

    // The value of a success; reaching for the value of a failure is a fault
    // of the caller, not of the outside world.
    T& operator*() {
        ENG_VERIFY_MSG(Ok(), "the value of a failed Outcome was used");
        return *value;
    }
    const T& operator*() const {
        ENG_VERIFY_MSG(Ok(), "the value of a failed Outcome was used");
        return *value;
    }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
};

// An outcome without a value.
struct [[nodiscard]] Status {
    bool ok = true;
    std::string error;

    static Status Success() { return {}; }
    static Status Failure(std::string e) { return {false, std::move(e)}; }
    bool Ok() const { return ok; }
    explicit operator bool() const { return ok; }
};

}  // namespace eng
