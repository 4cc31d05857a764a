#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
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

// A component that hears an event through a scoped connection, as the game's components do.
namespace {

class Hearer : public engine::Component {
 public:
  engine::Event<int>* source = nullptr;
  std::vector<int>* heard = nullptr;
  void Awake() override {
    connection = source->ConnectScoped([this](int v) { heard->push_back(v); });
  }
  engine::ScopedConnection connection;
};

}  // namespace

TEST(ScopedConnection, EndsWithItsOwnerAndMayOutliveItsEvent) {
  std::vector<int> heard;
  engine::Event<int> event;
  {
    engine::Engine e;
    engine::GameObject* o = e.CreateGameObject("hearer");
    o->SetActive(false);  // so that it is wired before it wakes
    auto* h = o->AddComponent<Hearer>();
    h->source = &event;
    h->heard = &heard;
    o->SetActive(true);
    event.Raise(1);
    e.Destroy(o);
    e.Step(0.02);  // the owner goes at the end of the frame, and its connection with it
    event.Raise(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_TRUE(event.Empty());
  }

  // The other way round: the event goes first; the connection's end is then harmless.
  auto source = std::make_unique<engine::Event<int>>();
  engine::ScopedConnection kept = source->ConnectScoped([&](int v) { heard.push_back(v); });
  EXPECT_TRUE(kept.connected());
  source.reset();
  EXPECT_FALSE(kept.connected());
  kept.Disconnect();

  // Moved, it still ends exactly once; reassigned, the old attachment ends first.
  engine::Event<int> other;
  engine::ScopedConnection a = other.ConnectScoped([&](int v) { heard.push_back(10 + v); });
  engine::ScopedConnection b = std::move(a);
  EXPECT_EQ(other.Count(), 1u);
  b = other.ConnectScoped([&](int v) { heard.push_back(20 + v); });
  other.Raise(1);
  EXPECT_EQ(heard, (std::vector<int>{1, 21}));
}

TEST(ScopedConnection, EndingDuringDispatchStopsThatHandlerAtOnce) {
  std::vector<std::string> heard;
  engine::Event<> event;
  std::unique_ptr<engine::ScopedConnection> second;
  // The first handler destroys the holder of the second (its owner closing a panel, say).
  engine::ScopedConnection first = event.ConnectScoped([&] {
    heard.push_back("first");
    second.reset();
  });
  second = std::make_unique<engine::ScopedConnection>(
      event.ConnectScoped([&] { heard.push_back("second"); }));
  engine::ScopedConnection third = event.ConnectScoped([&] {
    heard.push_back("third");
    third.Disconnect();  // and one that ends itself while it runs
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "first"}));
  EXPECT_EQ(event.Count(), 1u);
}
