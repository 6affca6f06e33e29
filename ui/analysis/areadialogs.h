#pragma once

#include "core/loading.h"

#include <QtGlobal>

#include <optional>
#include <utility>

class QWidget;

// The dialogs that give an area load its pressure. Each shows what it works out to the digits
// given, and returns what was chosen on OK, nothing when cancelled.

// "積載荷重": a room of 令第85条's table and the member it is taken for, with its pressure.
std::optional<std::pair<RoomUse, LoadedMember>> PickLiveLoad(
    QWidget *parent, const std::optional<std::pair<RoomUse, LoadedMember>> &current, qint16 digits);

// "積雪荷重": ρ (20 N/m²/cm unless given), the depth d and the roof's slope β, with μb and S.
// OK only while the three make a snow load the beam can carry.
std::optional<SnowInput> EditSnowLoad(
    QWidget *parent, const std::optional<SnowInput> &current, qint16 digits);
