/*
 * Checks that Dispatch queues an event with the handlers present at that moment, and that Update
 * runs them.
 */
#include "network/connection/network_event.h"

#include <gtest/gtest.h>

#include <thread>

namespace waystone {
namespace {

using enum NetworkEventType;

TEST(NetworkEvent, AnEventKeepsTheHandlersItWasPostedTo) {
  NetworkEvent<std::string> events;
  std::string heard;
  events.Dispatch(CONNECT, "unheard");
  events.Add(CONNECT, [&](const std::string& data) { heard += "a" + data; });
  events.Dispatch(CONNECT, "1");
  events.Add(CONNECT, [&](const std::string& data) { heard += "b" + data; });
  events.Dispatch(CONNECT, "2");
  // Nobody listened for "unheard", and b joined after "1" was posted, so b hears only "2".
  events.Update();
  EXPECT_EQ(heard, "a1a2b2");
}

TEST(NetworkEvent, WhatAHandlerPostsWaitsAndClearDropsOnlyWhatWaits) {
  NetworkEvent<int> events;
  std::vector<int> heard;
  events.Add(CONNECT, [&](int number) {
    heard.push_back(number);
    events.Dispatch(CONNECT, number + 10);
    if (number == 11) events.Clear();
  });
  events.Dispatch(CONNECT, 1);
  events.Dispatch(CONNECT, 2);
  events.Update();
  EXPECT_EQ(heard, (std::vector{1, 2}));
  // This Update hears 11, whose Clear drops 21, then 12, which it had already taken; 22, posted
  // after the Clear, goes unheard in the next.
  events.Update();
  events.Update();
  EXPECT_EQ(heard, (std::vector{1, 2, 11, 12}));
}

TEST(NetworkEvent, AWorkersEventsArriveInOrder) {
  constexpr int c_Events = 2000;
  NetworkEvent<int> events;
  int next = 0;
  events.Add(CONNECT, [&](int number) { EXPECT_EQ(number, next++); });
  std::jthread worker([&] {
    for (int number = 0; number < c_Events; ++number) events.Dispatch(CONNECT, number);
  });
  while (next < c_Events / 2) events.Update();
  worker.join();
  // The loop may stop at 1000, while the worker still posts; after the join nothing more comes, so
  // one Update takes the rest.
  events.Update();
  EXPECT_EQ(next, c_Events);
}

}  // namespace
}  // namespace waystone
