#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/TempDir.h"

namespace datatest {

inline std::vector<std::uint8_t> ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The repository root: from the test environment, else the working directory.
std::filesystem::path SourceDir();

// The whole file as bytes; fails the test when it cannot be read.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

// A document element `root` in the data namespace around `body`.
std::string DataDocument(std::string_view root, std::string_view body, std::string_view rootAttributes = "");

// A localisation file whose table holds the given (kind, object, property, text) entries.
struct LocEntry {
    std::string kind;
    std::string objectId;
    std::string property;
    std::string text;
};
std::string LocalisationDocument(const std::vector<LocEntry>& entries);

// Each test gets its own preference file and a clean log facade, with every
// JLog line recorded.
class DataTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    kit::TempDir dir;
    std::unique_ptr<kit::LogCapture> log;
};

}  // namespace datatest
