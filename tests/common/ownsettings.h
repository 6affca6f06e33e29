#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// The settings of a test process: an empty folder of its own, never the user's, nor shared with
// the suites that run beside it.
inline void UseOwnSettings()
{
    static const QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}
