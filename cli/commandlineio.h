#pragma once

#include "io/beamfile.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

// What every command of the command line reads and writes with.

// Bytes written whole to a stream and flushed, so that an answer and its reasons never mix.
void Write(FILE *stream, const QByteArray &bytes);

// The beam file at path when its beam can be solved; otherwise the reason is on standard error.
std::optional<BeamFile> SolvableFile(const QString &path);
