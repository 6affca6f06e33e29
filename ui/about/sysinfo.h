#pragma once

#include "ui/about/registry.h"

#include <QString>

#include <functional>

class QWidget;

// Starts the program file at path as a process of its own; false when it could not be started.
using Launcher = std::function<bool(const QString &path)>;

// The launcher the program uses: the whole path is the program, never split, never a shell.
bool StartProgram(const QString &path);

// Only an ordinary file counts: not a folder, not a hidden file.
bool IsOrdinaryFile(const QString &path);

// Reads value SubKeyRef of key KeyName below KeyRoot into KeyVal. A text comes back as text,
// a 32-bit number as "&h" and its hexadecimal digits; a value of another type leaves KeyVal as
// it was. On failure KeyVal becomes "" and the result is false.
bool GetKeyValue(Registry &registry, Registry::Handle KeyRoot, const QString &KeyName,
    const QString &SubKeyRef, QString &KeyVal);

// Starts the System Information tool found through the registry, or tells the user that it
// cannot be used.
void StartSysInfo(QWidget *parent, Registry &registry, const Launcher &launch);
