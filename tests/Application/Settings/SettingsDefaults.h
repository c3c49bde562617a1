#pragma once
// What a settings object answers when nothing has set a value.

#include "Application/Settings/CInstallationSettings.h"

void expectDefaults(const CInstallationSettings& settings);
