/*
 * Loads the translation file "installer_2_5_" plus the language code from the test language folder
 * and installs it. It counts as loaded only if both steps succeed, and only then does the
 * destructor remove it.
 */
#include "tests/Application/UI/SampleTranslation.h"

#include <QCoreApplication>

SampleTranslation::SampleTranslation(const char* language)
{
    m_loaded = m_translator.load(QStringLiteral("installer_2_5_") + QLatin1String(language),
                                 QStringLiteral(BRELT_TEST_LANGUAGE_DIR))
               && QCoreApplication::installTranslator(&m_translator);
}

SampleTranslation::~SampleTranslation()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
}
