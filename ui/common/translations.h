#pragma once

// Loads Qt's own Japanese texts (the file dialogs, the standard buttons of message boxes),
// whatever the system locale: the whole interface is Japanese. Returns false when the
// translation is not installed, which leaves Qt's texts in English.
// Call once, after the application object exists.
bool InstallQtTranslations();
