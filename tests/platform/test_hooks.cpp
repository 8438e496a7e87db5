#include "platform/Hooks.h"

#include <gtest/gtest.h>

namespace {

std::function<int(int)> twice;
std::function<void()> once;
std::function<void()> unused;

Hooks::Table table()
{
    return {QStringLiteral("Test"), {MORVANE_HOOK(twice), MORVANE_HOOK(once), MORVANE_HOOK(unused)}};
}

void fillOnce() { Hooks::fill(once, [] {}); }

} // namespace

TEST(Hooks, FillKeepsAStandInAndCallGivesEmptyValuesWhenUnfilled)
{
    Hooks::clear(table());
    EXPECT_EQ(Hooks::call(twice, 4), 0);
    twice = [](int x) { return -x; }; // a test's stand-in
    Hooks::fill(twice, [](int x) { return 2 * x; });
    EXPECT_EQ(Hooks::call(twice, 4), -4);
    Hooks::clear(table());
    EXPECT_FALSE(twice);
    Hooks::fill(twice, [](int x) { return 2 * x; });
    EXPECT_EQ(Hooks::call(twice, 4), 8);
}

TEST(Hooks, CheckNamesEntriesFilledFromTwoPlacesAndEmptyOnes)
{
    Hooks::clear(table());
    fillOnce();
    fillOnce(); // one place run twice is still one place
    Hooks::fill(twice, [](int x) { return x; });
    Hooks::fill(twice, [](int x) { return x + 1; });
    const Hooks::Check check = Hooks::check({table()});
    ASSERT_EQ(check.filledTwice.size(), 1);
    EXPECT_TRUE(check.filledTwice.first().startsWith(QStringLiteral("Test::twice (")));
    EXPECT_TRUE(check.filledTwice.first().contains(QStringLiteral("test_hooks.cpp:")));
    EXPECT_EQ(check.empty, QStringList{QStringLiteral("Test::unused")});
}
