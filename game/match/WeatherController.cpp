#include "game/match/WeatherController.h"

void WeatherController::Start() {}
void WeatherController::Update() {}
void WeatherController::SetWeather(int) {}
void WeatherController::SelectWeather() {}
engine::Routine WeatherController::StartWeather() { co_return; }
