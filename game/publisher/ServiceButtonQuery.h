#pragma once
// What the publisher's service buttons share: when shown, each asks the activity whether it
// should be (method with the object's name, the reply's name and a test value); the activity
// answers with the reply message on the object, and "-1" hides it.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

// Listens for reply on button's object, then makes the call; a failed call is logged.
void AskWhetherShown(engine::Component& button, std::string_view method, const std::string& reply,
                     const std::string& testValue,
                     std::function<void(const std::string&)> onAnswer);

// "-1" hides the button's object (and says so in the log); true when it did.
bool HideOnMinusOne(engine::Component& button, const std::string& value);
