#include "platform/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace glyphmaze::platform {

std::unique_ptr<QTranslator> UseQtLanguage(const std::string& language) {
  if (language == "en") return nullptr;
  // The desktop's locale where it speaks the language (its territory's
  // forms kept), else the language's own, as where LANGUAGE chose it.
  QLocale locale = QLocale::system();
  if (const QLocale wanted(QString::fromStdString(language)); wanted.language() != locale.language()) {
    locale = wanted;
    QLocale::setDefault(locale);
  }
  auto translator = std::make_unique<QTranslator>();
  // Without Qt's catalogue (its package not installed) Qt's few texts stay English.
  if (!translator->load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace glyphmaze::platform
