#include "game/ads/TarnAds_Show.h"

void TarnAds_Show::Awake() {}
void TarnAds_Show::OnEnable() {}
void TarnAds_Show::Update() {}
void TarnAds_Show::OnDestroy() {}

bool TarnAds_Show::IncentivizedAvailable() { return false; }
void TarnAds_Show::InitializeIncentivized() {}
void TarnAds_Show::ShowIncentivized() {}
void TarnAds_Show::ShowNow() {}
void TarnAds_Show::PauseOn() {}
void TarnAds_Show::PauseOff() {}
void TarnAds_Show::ShowFakeAd(std::string) {}
void TarnAds_Show::CloseFakeAd() {}
