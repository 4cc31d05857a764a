#include "game/match/AudioController.h"

void AudioController::Awake() {}
void AudioController::Start() {}

void AudioController::PlayBobberAudio() {}
void AudioController::PlayFishAudio() {}
void AudioController::PlaySwipeAudio() {}
void AudioController::PlayJoyAudio() {}
void AudioController::PlaySadAudio() {}
void AudioController::PlayCatchingAudio() {}
void AudioController::PlaySuperAudio() {}
void AudioController::PlayReelAudio(float) {}
void AudioController::StopReelAudio() {}
void AudioController::StopCatchingAudio() {}
void AudioController::StopAllAudios() {}
