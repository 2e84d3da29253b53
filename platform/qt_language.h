#pragma once

#include <QTranslator>

#include <memory>
#include <string>

namespace glyphmaze::platform {

// Qt's own texts (the buttons of its boxes, its file and print dialogs) in
// the language the program's messages are in: Qt's catalogue for it put in
// use, and the default locale of Qt's widgets one of that language. English
// leaves Qt as it is. The translator lives as long as what is returned.
std::unique_ptr<QTranslator> UseQtLanguage(const std::string& language);

}  // namespace glyphmaze::platform
