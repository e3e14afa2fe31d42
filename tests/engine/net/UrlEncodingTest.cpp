/*
 * Checks the text functions that build query strings and strip addresses for logging. Single
 * values are percent-encoded byte by byte, fields are joined from such values, and the joined
 * fields are then placed into an address that may already have a query or a fragment.
 */
#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

using eng::HttpFields;

TEST(UrlEncodingTest, PercentEncodeKeepsOnlyTheUnreservedSet) {
    // The last value is built with an explicit length because it starts with a zero byte, which
    // has to be encoded and not taken for the end.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c+d#e", "a%26b%3Dc%2Bd%23e"},
        {"a b/c?d%", "a%20b%2Fc%3Fd%25"},
        {"é", "%C3%A9"},
        {"", ""},
        {std::string("\0\xff", 2), "%00%FF"},
    };
    for (const auto& [plain, encoded] : cases) EXPECT_EQ(eng::PercentEncode(plain), encoded) << plain;
}

TEST(UrlEncodingTest, FieldsKeepTheirOrderAndJoinTheExistingQuery) {
    const HttpFields fields{{"z", "1"}, {"a b", "x&y"}, {"empty", ""}};
    EXPECT_EQ(eng::EncodeFields(fields), "z=1&a%20b=x%26y&empty=");
    EXPECT_EQ(eng::AppendQuery("http://h/p", fields), "http://h/p?z=1&a%20b=x%26y&empty=");
    EXPECT_EQ(eng::AppendQuery("http://h/p?service=getNews", {{"ver", "0.2.0"}}),
              "http://h/p?service=getNews&ver=0.2.0");
    // The address already ends in "?", so neither a second "?" nor an "&" is added.
    EXPECT_EQ(eng::AppendQuery("http://h/p?", {{"a", "1"}}), "http://h/p?a=1");
    // The query goes in front of the fragment, because everything after "#" belongs to the
    // fragment.
    EXPECT_EQ(eng::AppendQuery("http://h/p#top", {{"a", "1"}}), "http://h/p?a=1#top");
    EXPECT_EQ(eng::AppendQuery("http://h/p", {}), "http://h/p");
}

TEST(UrlEncodingTest, RedactedUrlLosesQueryFragmentAndCredentials) {
    // An "@" marks credentials only in the host part. In the third case it comes after the path
    // has begun and is kept.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"http://h:8080/a/b?password=secret", "http://h:8080/a/b"},
        {"https://user:pw@h/a#frag", "https://h/a"},
        {"http://h/a/b@c", "http://h/a/b@c"},
        {"relative/path?x=1", "relative/path"},
    };
    for (const auto& [url, redacted] : cases) EXPECT_EQ(eng::RedactUrl(url), redacted) << url;
}

}  // namespace
