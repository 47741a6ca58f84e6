// The language choice, the catalogues in each language, and a check that every text of every
// catalogue is translated (after bringing the catalogues up to date with the sources).

#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// A message of a catalogue as the checks need it. `traducciones` has one entry per plural form, or
// a single entry for an ordinary text, which is empty when nothing was written. It has no entries
// at all if the message had no translation element.
struct Mensaje
{
    QString contexto;
    QString fuente;
    QStringList traducciones;
    bool sinTerminar = false;
};

// Reads the catalogue as a stream, filling `actual` element by element and storing it at the
// closing message tag. A file that cannot be opened gives an empty list.
QList<Mensaje> leerCatalogo(const QString &archivo)
{
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<Mensaje> mensajes;
    QXmlStreamReader xml(&f);
    QString contexto;
    Mensaje actual;
    bool descartado = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                // The name comes before the messages of its context, so it is kept and copied into
                // each one that follows.
                contexto = xml.readElementText();
            } else if (xml.name() == u"message") {
                // Starting from a blank message keeps the translations of the previous one from
                // passing for this one's.
                actual = {contexto, {}, {}, false};
                descartado = false;
            } else if (xml.name() == u"source") {
                actual.fuente = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const QStringView tipo = xml.attributes().value(u"type"_s);
                descartado = tipo == u"vanished" || tipo == u"obsolete";
                actual.sinTerminar = tipo == u"unfinished";
                // Plural messages hold one form per <numerusform>; others the text itself.
                QString texto;
                QStringList formas;
                // Runs up to the closing translation tag. readElementText stops at the end of its
                // own numerusform, so several forms are gathered one after another.
                while (!(xml.isEndElement() && xml.name() == u"translation")) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"numerusform")
                        formas.append(xml.readElementText());
                    else if (xml.isCharacters())
                        texto += xml.text();
                }
                // With plural forms, `texto` holds just the whitespace between them and is
                // dropped. Without them it is the translation, trimmed so that one made of blanks
                // counts as empty.
                actual.traducciones = formas.isEmpty() ? QStringList{texto.trimmed()} : formas;
            }
        } else if (xml.isEndElement() && xml.name() == u"message" && !descartado) {
            // Stored only at the closing tag, when the type of the translation is known. Vanished
            // and obsolete messages are no longer in the sources and are left out.
            mensajes.append(actual);
        }
    }
    return mensajes;
}

// The placeholders of a text, sorted so that a translation may reorder them: "%2 of %1" and "%1 de
// %2" both give %1, %2. Repeats are kept, so using %1 twice differs from using it once. Only one
// digit is read.
QStringList marcadores(const QString &texto)
{
    static const QRegularExpression marca(u"%(\\d|n)"_s);
    QStringList lista;
    for (auto it = marca.globalMatch(texto); it.hasNext();)
        lista.append(it.next().captured());
    lista.sort();
    return lista;
}

} // namespace

class PruebaTextos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Translators and the default locale belong to the whole process. Going back to English after
    // each test, and each data row, keeps one language from leaking into the next.
    void cleanup() { idiomas::instalar(u"en"_s); }

    void idiomaDelSistema_data()
    {
        QTest::addColumn<QStringList>("preferidos");
        QTest::addColumn<QString>("idioma");
        QTest::newRow("inglés") << QStringList{u"en-US"_s} << u"en"_s;
        QTest::newRow("español de Argentina") << QStringList{u"es-AR"_s} << u"es"_s;
        QTest::newRow("español de España") << QStringList{u"es-ES"_s, u"es"_s} << u"es"_s;
        QTest::newRow("portugués de Brasil") << QStringList{u"pt-BR"_s} << u"pt"_s;
        // The region does not matter: pt-PT and pt-BR both end in the one Portuguese on offer.
        QTest::newRow("portugués de Portugal") << QStringList{u"pt-PT"_s} << u"pt"_s;
        QTest::newRow("francés") << QStringList{u"fr-FR"_s} << u"en"_s;
        // Preferences are tried in order, so French is passed over and Spanish wins. With French
        // alone, the row above, English is the fallback.
        QTest::newRow("francés, luego español") << QStringList{u"fr-FR"_s, u"es-ES"_s} << u"es"_s;
        QTest::newRow("código viejo del hebreo") << QStringList{u"iw"_s} << u"en"_s;
        QTest::newRow("nada") << QStringList{} << u"en"_s;
        QTest::newRow("C") << QStringList{u"C"_s} << u"en"_s;
    }

    void idiomaDelSistema()
    {
        QFETCH(QStringList, preferidos);
        QFETCH(QString, idioma);
        QCOMPARE(idiomas::elegir(preferidos), idioma);
    }

    void idiomasOfrecidos()
    {
        // The lists are compared in order, so moving a language fails here too.
        QCOMPARE(idiomas::ofrecidos(), (QStringList{u"en"_s, u"es"_s, u"pt"_s}));
        QVERIFY(idiomas::admite(QLocale(u"pt_BR"_s)));
        QVERIFY(!idiomas::admite(QLocale(u"fr_FR"_s)));
    }

    void unIdiomaQueNoSeOfreceNoCambiaNada()
    {
        // Starts from Spanish and not English, so that a refusal that fell back to English would
        // be noticed.
        QVERIFY(idiomas::instalar(u"es"_s));
        // Has to come before the call that warns. It also makes the warning compulsory: the test
        // fails if no message with "fr" arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"fr"_s));
        QVERIFY(!idiomas::instalar(u"fr"_s));
        QCOMPARE(idiomas::actual(), u"es"_s);
        QCOMPARE(QCoreApplication::translate("Hoja", "Close"), u"Cerrar"_s);
    }

    void textosEnCadaIdioma_data()
    {
        QTest::addColumn<QStringList>("sistema");
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("fuente");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("es, hoja") << QStringList{u"es-AR"_s} << u"Hoja"_s << u"Close"_s << u"Cerrar"_s;
        QTest::newRow("pt, hoja") << QStringList{u"pt-BR"_s} << u"Hoja"_s << u"Close"_s << u"Fechar"_s;
        QTest::newRow("pt de Portugal") << QStringList{u"pt-PT"_s} << u"Invitacion"_s << u"Learn more"_s << u"Saiba mais"_s;
        // English texts are the sources themselves, so what comes back equals what was asked for.
        QTest::newRow("en, hoja") << QStringList{u"en-GB"_s} << u"Hoja"_s << u"Close"_s << u"Close"_s;
        QTest::newRow("francés da inglés") << QStringList{u"fr-FR"_s} << u"Hoja"_s << u"Close"_s << u"Close"_s;
        QTest::newRow("es, app") << QStringList{u"es-ES"_s} << u"EsperaOError"_s << u"Try Again"_s << u"Reintentar"_s;
        QTest::newRow("pt, app") << QStringList{u"pt-BR"_s} << u"CabeceraDocs"_s << u"Back"_s << u"Voltar"_s;
        // translate does not fill in %1 and %2; they come back as they are, in the translated
        // sentence.
        QTest::newRow("es, firma") << QStringList{u"es-ES"_s} << u"FirmaOndrel"_s << u"%1 is by Ondrel. Opens %2"_s
                                   << u"%1 es de Ondrel. Abre %2"_s;
    }

    void textosEnCadaIdioma()
    {
        QFETCH(QStringList, sistema);
        QFETCH(QString, contexto);
        QFETCH(QString, fuente);
        QFETCH(QString, esperado);
        // Goes through both steps, choosing and installing: pt-PT becomes pt, and "Learn more"
        // then reads "Saiba mais".
        QVERIFY(idiomas::instalar(idiomas::elegir(sistema)));
        // The byte arrays from toUtf8 live until the end of the full expression, so the pointers
        // stay valid during the call.
        QCOMPARE(QCoreApplication::translate(contexto.toUtf8().constData(), fuente.toUtf8().constData()), esperado);
    }

    // The file dialog and the standard buttons speak the chosen language too.
    void textosDeQt_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("cancelar");
        QTest::addColumn<QString>("atras");
        QTest::newRow("en") << u"en"_s << u"Cancel"_s << u"Back"_s;
        // "Cancelar" is the same in Spanish and Portuguese; the text for "Back" is what tells the
        // two apart.
        QTest::newRow("es") << u"es"_s << u"Cancelar"_s << u"Atrás"_s;
        QTest::newRow("pt") << u"pt"_s << u"Cancelar"_s << u"Voltar"_s;
    }

    void textosDeQt()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, cancelar);
        QFETCH(QString, atras);
        QVERIFY(idiomas::instalar(idioma));
        // These contexts are Qt's own, so they are translated only if instalar also loads Qt's
        // catalogues.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancelar);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Back"), atras);
    }

    void elIdiomaEsElDeFechasYNumeros()
    {
        QVERIFY(idiomas::instalar(u"es"_s));
        // A QLocale made without arguments is the default one, so this shows that instalar changes
        // that as well as the texts.
        QCOMPARE(QLocale().language(), QLocale::Spanish);
        QVERIFY(idiomas::instalar(u"pt"_s));
        QCOMPARE(QLocale().language(), QLocale::Portuguese);
        QVERIFY(idiomas::instalar(u"en"_s));
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    // Brings every catalogue up to date with the sources into a temporary folder (as the script does
    // in place) and fails for any text without its Spanish or Portuguese version.
    void todoTextoTieneSuTraduccion()
    {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QProcess guion;
        guion.setWorkingDirectory(QStringLiteral(RAIZ));
        // Starts from the current environment so that the script still finds its commands on the
        // PATH, and adds which lupdate to run.
        auto entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(u"LUPDATE"_s, QStringLiteral(LUPDATE));
        guion.setProcessEnvironment(entorno);
        guion.start(u"bash"_s, {QStringLiteral(RAIZ) + u"/scripts/textos.sh"_s, carpeta.path()});
        // Up to two minutes, since the default of 30 seconds may be short for going through the
        // sources. It also returns false if bash could not be started.
        QVERIFY(guion.waitForFinished(120000));
        QVERIFY2(guion.exitCode() == 0, guion.readAllStandardError().constData());

        QMap<QString, QSet<QString>> porCatalogo;
        QStringList faltan;
        int catalogos = 0;
        for (QDirIterator it(carpeta.path(), {u"*.ts"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString archivo = it.next();
            const QString nombre = QFileInfo(archivo).completeBaseName();
            // The language is what follows the last underscore. For example, base/app_es.ts gives
            // "es", the area below becomes "base/app", and its key is "base/app_es". The folder
            // keeps apart catalogues that share a file name.
            const QString idioma = nombre.section(u'_', -1);
            // The sources are in English, so those catalogues may stay untranslated.
            if (idioma == u"en")
                continue;
            ++catalogos;
            const QString area = QFileInfo(archivo).dir().dirName() + u'/' + nombre.section(u'_', 0, -2);
            for (const Mensaje &m : leerCatalogo(archivo)) {
                // Noted before the checks, so a text that lacks a translation is reported as such
                // and not again as a difference between languages. The separator keeps the context
                // "ab" with "c" apart from "a" with "bc".
                porCatalogo[area + u'_' + idioma].insert(m.contexto + u'\x1f' + m.fuente);
                // One empty plural form is enough to count the whole message as missing.
                const bool vacia = std::any_of(m.traducciones.cbegin(), m.traducciones.cend(),
                                               [](const QString &t) { return t.isEmpty(); });
                if (m.sinTerminar || m.traducciones.isEmpty() || vacia) {
                    faltan.append(u"%1: %2 «%3»"_s.arg(nombre, m.contexto, m.fuente));
                    continue;
                }
                for (const QString &t : m.traducciones) {
                    // Messages with %n are exempt because a singular form may spell out the
                    // number, as in "one file".
                    if (marcadores(t) != marcadores(m.fuente) && !m.fuente.contains(u"%n"))
                        faltan.append(u"%1: %2 «%3» changes its placeholders"_s.arg(nombre, m.contexto, m.fuente));
                }
            }
        }
        // Without this, a script that wrote nothing would leave nothing to check and the test
        // would pass.
        QVERIFY(catalogos >= 4);
        // QVERIFY2 leaves the function when it fails, so the full list has to be printed before
        // it.
        for (const QString &falta : std::as_const(faltan))
            qWarning("untranslated: %s", qPrintable(falta));
        QVERIFY2(faltan.isEmpty(), qPrintable(u"%1 texts lack a translation (listed above)"_s.arg(faltan.size())));

        // Spanish and Portuguese catalogues of an area hold the same texts.
        for (auto it = porCatalogo.cbegin(); it != porCatalogo.cend(); ++it) {
            if (!it.key().endsWith(u"_es"))
                continue;
            // Takes off "_es" and puts "_pt": "base/app_es" is compared with "base/app_pt". The
            // values are sets, so the order of the messages does not matter.
            const QString pt = it.key().chopped(3) + u"_pt"_s;
            QVERIFY2(porCatalogo.contains(pt), qPrintable(pt + u" is missing"_s));
            QCOMPARE(porCatalogo.value(pt), it.value());
        }
    }
};

// Translating needs an application object but no windows, so this runs without a display.
QTEST_GUILESS_MAIN(PruebaTextos)
#include "prueba_textos.moc"
