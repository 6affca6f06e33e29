#pragma once

#include "core/sections.h"

#include <QtGlobal>

#include <optional>

class QWidget;
struct Material;

// How a section dialog was closed.
struct SectionDialogAnswer {
    std::optional<SectionResult> section; // OK: the section it computed
    bool cancelled = false; // Cancel, as opposed to the title bar's close
};

// Opens the section dialog for kind modally, created afresh, and returns once it has closed. A
// dialog that shows values rounds them to digits decimals; the JIS dialog opens on the size and
// axis of current when it is one, and works its width-thickness ratios out for the F of material,
// the material in use (nullptr for none).
SectionDialogAnswer OpenSectionDialog(SectionKind kind, QWidget *parent, qint16 digits,
    const std::optional<SectionResult> &current = std::nullopt, const Material *material = nullptr);
