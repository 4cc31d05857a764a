#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void Hear() { out->push_back(name); }
};

}  // namespace

TEST(Event, KeepsOrderAndRemovesAMemberHandler) {
  std::vector<std::string> heard;
  engine::Event<> event;
  event.Raise();  // nobody listening: nothing happens
  Listener a{&heard, "a"}, b{&heard, "b"};
  event.Connect(&a, &Listener::Hear);
  event.Connect(&b, &Listener::Hear);
  event.Connect([&] { heard.push_back("lambda"); });
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "lambda"}));
  heard.clear();
  event.Disconnect(&a, &Listener::Hear);
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"b", "lambda"}));
}

TEST(Event, SurvivesRemovalAndAdditionDuringDispatch) {
  std::vector<std::string> heard;
  engine::Event<int> event;
  engine::Connection second;
  event.Connect([&](int v) {
    heard.push_back("first " + std::to_string(v));
    event.Disconnect(second);  // a later handler goes away mid-dispatch
    event.Connect([&](int) { heard.push_back("added"); });
  });
  second = event.Connect([&](int) { heard.push_back("second"); });
  engine::Connection self;
  self = event.Connect([&](int) {
    heard.push_back("self");
    event.Disconnect(self);  // and one removes itself while running
  });
  event.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "self"}));
  heard.clear();
  event.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "added"}));
  EXPECT_EQ(event.Count(), 3u);
}
