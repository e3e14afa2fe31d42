/*
 * Implements the response interfaces as objects whose fields are set only by their constructors,
 * handed out as shared pointers to the interface. Get with a code alone searches the registry,
 * while Get with more arguments builds a new response and leaves the registry untouched. Register
 * is what fills the registry, and lookups then share the stored object.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/async/IResponse.h"

namespace Libs::Async {

// An immutable response. Each form keeps its own registry of responses by code
// (Response<void> one, every Response<T> one per T); the system registers none,
// so lookups by code normally answer null.
template <class T = void>
class Response : public IResponse<T> {
public:
    // Whatever a constructor is not given stays empty: the text here, the data in the form that
    // takes only a text. T must therefore be default constructible.
    Response(int code, T data) : mCode(code), mData(std::move(data)) {}
    Response(int code, std::string text) : mCode(code), mText(std::move(text)) {}
    Response(int code, std::string text, T data) : mCode(code), mData(std::move(data)), mText(std::move(text)) {}

    int Code() const override { return mCode; }
    const std::string& Text() const override { return mText; }
    const T& Data() const override { return mData; }

    // The response registered under the code, or null.
    static std::shared_ptr<IResponse<T>> Get(int code) {
        auto it = Registry().find(code);
        return it == Registry().end() ? nullptr : it->second;
    }
    static std::shared_ptr<IResponse<T>> Get(int code, T data) {
        return std::make_shared<Response<T>>(code, std::move(data));
    }
    static std::shared_ptr<IResponse<T>> Get(int code, std::string text) {
        return std::make_shared<Response<T>>(code, std::move(text));
    }
    static std::shared_ptr<IResponse<T>> Get(int code, std::string text, T data) {
        return std::make_shared<Response<T>>(code, std::move(text), std::move(data));
    }

    // False, keeping the first registration, when the code is already taken.
    [[nodiscard]] static bool Register(int code, T data) {
        // emplace leaves an existing entry alone: after Register(3, a) returns true, Register(3,
        // b) returns false and Get(3) still answers with a.
        return Registry().emplace(code, std::make_shared<Response<T>>(code, std::move(data))).second;
    }
    // Erasing an unknown code does nothing, and a response already handed out lives on through its
    // shared pointer.
    static void Unregister(int code) { Registry().erase(code); }
    static void ResetRegistry() { Registry().clear(); }

private:
    // The function-local static is built on first use, so registering during static initialisation
    // of another source file finds a ready map.
    static std::map<int, std::shared_ptr<IResponse<T>>>& Registry() {
        static std::map<int, std::shared_ptr<IResponse<T>>> sRegisteredReponses;
        return sRegisteredReponses;
    }

    int mCode;
    T mData{};
    std::string mText;
};

// The form without data: its registry stores a text under each code, where the typed form stores
// data.
template <>
class Response<void> : public IResponse<void> {
public:
    static constexpr int RESPONSE_OK = 0;
    static constexpr int RESPONSE_KO = 1;

    Response(int code, std::string text) : mCode(code), mText(std::move(text)) {}

    int Code() const override { return mCode; }
    const std::string& Text() const override { return mText; }

    static std::shared_ptr<IResponse<void>> Get(int code) {
        auto it = Registry().find(code);
        return it == Registry().end() ? nullptr : it->second;
    }
    static std::shared_ptr<IResponse<void>> Get(int code, std::string text) {
        return std::make_shared<Response<void>>(code, std::move(text));
    }
    [[nodiscard]] static bool Register(int code, std::string text) {
        return Registry().emplace(code, std::make_shared<Response<void>>(code, std::move(text))).second;
    }
    static void Unregister(int code) { Registry().erase(code); }
    static void ResetRegistry() { Registry().clear(); }

private:
    static std::map<int, std::shared_ptr<IResponse<void>>>& Registry() {
        static std::map<int, std::shared_ptr<IResponse<void>>> sRegisteredReponses;
        return sRegisteredReponses;
    }

    int mCode;
    std::string mText;
};

}  // namespace Libs::Async
