#include "frame/update/interneterrortext.h"

#include "qtprinters.h"

#include <curl/curl.h>

#include <gtest/gtest.h>

namespace {

TEST(INTERNETERRORTEXT, GivesLibcurlsTextElseTheUnsignedCode)
{
    EXPECT_TRUE(INTERNETERRORTEXT(0).isNull());
    EXPECT_EQ(INTERNETERRORTEXT(CURLE_PARTIAL_FILE), "Transferred a partial file");
    EXPECT_EQ(INTERNETERRORTEXT(CURLE_LOGIN_DENIED), "Login denied");
    EXPECT_EQ(INTERNETERRORTEXT(CURLE_OBSOLETE20), "Internet Error 20");
    EXPECT_EQ(INTERNETERRORTEXT(12002), "Internet Error 12002");
    EXPECT_EQ(INTERNETERRORTEXT(2147483648LL), "Internet Error 2147483648");
    EXPECT_EQ(INTERNETERRORTEXT(-1), "Internet Error 4294967295");
}

} // namespace
