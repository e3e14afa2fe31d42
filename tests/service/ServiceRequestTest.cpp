#include "service/ServiceRequest.h"

#include <gtest/gtest.h>

using marevo::service::DecodeUrlEncoded;

// XOR uploads carry character 0 and every other control character as %XX;
// they must come out of the form byte for byte.
TEST(ServiceRequestTest, DecodesFormsByteForByte) {
    auto fields = DecodeUrlEncoded("data=%00%1Fb%26%3D&sum=1+2&bad=%zz%4&flag&=empty&data=second");
    EXPECT_EQ(fields.Get("data"), std::string("\0\x1F" "b&=", 5));
    EXPECT_EQ(fields.Get("sum"), "1 2");
    EXPECT_EQ(fields.Get("bad"), "%zz%4");
    ASSERT_TRUE(fields.Has("flag"));
    EXPECT_EQ(fields.Get("flag"), "");
    EXPECT_EQ(fields.Get(""), "empty");
    EXPECT_FALSE(fields.Has("missing"));
}
