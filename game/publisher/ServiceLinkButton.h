#pragma once
// A service button that opens a page of the publisher's activity when pressed, shown only
// while the activity wants it: each time it is shown it asks (the query, with the object's
// name, the reply's name and TestValue), and an answer of "-1" hides it.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class ServiceLinkButton : public engine::Component, public engine::ui::IPointerDownHandler {
 public:
  void OnEnable() override;
  void OnPointerDown(const engine::ui::PointerEventData& data) override;

  std::string TestValue = "1";  // "1"  what the query passes on, for the activity's tests
  bool FirstEnable = false;

 protected:
  ServiceLinkButton(const char* query, const char* reply, const char* page)
      : query_(query), reply_(reply), page_(page) {}
  void Answer(const std::string& value);

 private:
  const char* query_;
  const char* reply_;
  const char* page_;
};
