/*
 * Makes up what scenes can show without a server: a mixed folder, a run of photos and texts in
 * three languages. create() gives QML one shared object. entradas() and fotos() build their lists
 * anew on each call, with dates reckoned from the current time, so the pictures do not age.
 * texto() looks a phrase up by key in the language in use at that moment, so a scene loaded after
 * a language change gets the new one.
 */
#include "muestras.h"

#include "docs_ondrel/api/entrada.h"
#include "l10n/idiomas.h"

#include <QCoreApplication>
#include <QHash>
#include <QJSEngine>

using namespace Qt::StringLiterals;

Muestras::Muestras()
    : QObject(QCoreApplication::instance())
{
}

Muestras *Muestras::create(QQmlEngine *, QJSEngine *)
{
    // One object serves the whole process; C++ ownership, set next, keeps a QML engine from
    // deleting it while this pointer lives on.
    static Muestras *unica = new Muestras;
    QJSEngine::setObjectOwnership(unica, QJSEngine::CppOwnership);
    return unica;
}

QVariantList Muestras::entradas() const
{
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDateTime hoy = ahora.addSecs(-5 * 60);
    // 1 January plus 40 days is 10 February of the current year; otroAno is 9 March of the year
    // before. Together with `hoy` they give a list dates of three different ages.
    const QDateTime esteAno = QDateTime(QDate(ahora.date().year(), 1, 1).addDays(40), QTime(10, 30));
    const QDateTime otroAno = QDateTime(QDate(ahora.date().year() - 1, 3, 9), QTime(15, 7));
    // The entries differ on purpose in what they carry: sizes run from 0 and 999 bytes to
    // 2'000'000'000'000'000, "Facturas" and "sin-nombre" have no date, and several files have no
    // MIME type. The contract's long name goes with a shorter path, so neither can be worked out
    // from the other.
    const QList<Entrada> lista = {
        Entrada(u"Fotos"_s, u"/Fotos"_s, true, 0, esteAno),
        Entrada(u"Facturas"_s, u"/Facturas"_s, true),
        Entrada(u"Vacaciones en la costa.jpg"_s, u"/Vacaciones en la costa.jpg"_s, false, 3'482'113, hoy, u"image/jpeg"_s),
        Entrada(u"Contrato de alquiler firmado por las dos partes.pdf"_s, u"/Contrato.pdf"_s, false, 248'320, esteAno, u"application/pdf"_s),
        Entrada(u"Presupuesto 2024.xlsx"_s, u"/Presupuesto 2024.xlsx"_s, false, 48'120, otroAno),
        Entrada(u"Informe anual.docx"_s, u"/Informe anual.docx"_s, false, 1'536, hoy),
        Entrada(u"Charla del club.pptx"_s, u"/Charla del club.pptx"_s, false, 12'400'000, esteAno),
        Entrada(u"Cumpleaños.mp4"_s, u"/Cumpleaños.mp4"_s, false, 734'003'200, otroAno, u"video/mp4"_s),
        Entrada(u"Canción de cuna.mp3"_s, u"/Canción de cuna.mp3"_s, false, 4'200'000, esteAno, u"audio/mpeg"_s),
        Entrada(u"Copia de seguridad.zip"_s, u"/Copia de seguridad.zip"_s, false, 2'000'000'000'000'000, otroAno),
        Entrada(u"Notas.txt"_s, u"/Notas.txt"_s, false, 999, hoy, u"text/plain"_s),
        Entrada(u"sin-nombre"_s, u"/sin-nombre"_s, false, 0),
    };
    QVariantList entradas;
    for (const Entrada &e : lista)
        entradas.append(QVariant::fromValue(e));
    return entradas;
}

// Names run from IMG_4201 to IMG_4260, one minute apart, with sizes growing from 2'107'919 to
// 2'575'140 bytes.
QVariantList Muestras::fotos() const
{
    const QDateTime dia = QDateTime::currentDateTime().addDays(-3);
    const QStringList formas = {u"paisaje"_s, u"paisaje"_s, u"retrato"_s, u"paisaje"_s, u"panorama"_s, u"retrato"_s};
    QVariantList fotos;
    for (int i = 1; i <= 60; ++i) {
        // The word ends up in the path, where MiniaturasDeMuestra::traer() looks for it to choose
        // the shape. The six forms repeat by i % 6, starting at index 1; photo 8 would be index 2,
        // "retrato", but is made the damaged one instead.
        const QString forma = i == 8 ? u"dañada"_s : formas.at(i % formas.size());
        const QString nombre = u"IMG_%1 %2.jpg"_s.arg(4200 + i).arg(forma);
        fotos.append(QVariant::fromValue(Entrada(nombre, u"/Fotos/"_s + nombre, false, 2'100'000 + i * 7'919,
                                                 dia.addSecs(i * 60), u"image/jpeg"_s)));
    }
    return fotos;
}

// Gives the phrase for `clave` in the current language, or the key itself if there is no such
// phrase, so a mistyped key shows up in the picture. The table is built once, on the first call.
QString Muestras::texto(const QString &clave) const
{
    // English, Spanish, Portuguese.
    static const QHash<QString, QStringList> textos = {
        {u"lema1"_s, {u"Your files,"_s, u"Tus archivos,"_s, u"Seus arquivos,"_s}},
        {u"lema2"_s, {u"at home."_s, u"en tu casa."_s, u"em casa."_s}},
        {u"subtitulo"_s, {u"Documents, spreadsheets and everything you keep on the NAS, from any device."_s,
                          u"Documentos, planillas y todo lo que guardás en el NAS, desde cualquier aparato."_s,
                          u"Documentos, planilhas e tudo o que você guarda no NAS, de qualquer aparelho."_s}},
        {u"hola"_s, {u"Welcome back"_s, u"Hola de nuevo"_s, u"Olá de novo"_s}},
        {u"correo"_s, {u"Email"_s, u"Correo electrónico"_s, u"E-mail"_s}},
        {u"muestraCorreo"_s, {u"you@example.com"_s, u"tu@example.com"_s, u"voce@example.com"_s}},
        {u"clave"_s, {u"Password"_s, u"Contraseña"_s, u"Senha"_s}},
        {u"entrar"_s, {u"Sign in"_s, u"Entrar"_s, u"Entrar"_s}},
        {u"entrarConCorreo"_s, {u"Sign in with my email"_s, u"Entrar con mi correo"_s, u"Entrar com meu e-mail"_s}},
        {u"llave"_s, {u"Use a passkey"_s, u"Usar llave de acceso"_s, u"Usar chave de acesso"_s}},
        {u"conLlave"_s, {u"Sign in with a passkey"_s, u"Entrar con llave de acceso"_s, u"Entrar com chave de acesso"_s}},
        {u"o"_s, {u"or"_s, u"o"_s, u"ou"_s}},
        {u"olvido"_s, {u"Forgot your password? Ask whoever runs the NAS at home."_s,
                       u"¿Te olvidaste la contraseña? Pedísela a quien administra el NAS en tu casa."_s,
                       u"Esqueceu a senha? Peça a quem administra o NAS na sua casa."_s}},
        {u"completa"_s, {u"Fill in this field."_s, u"Completá este campo."_s, u"Preencha este campo."_s}},
        {u"nombre"_s, {u"Name"_s, u"Nombre"_s, u"Nome"_s}},
        {u"renombrar"_s, {u"Rename"_s, u"Renombrar"_s, u"Renomear"_s}},
        {u"renombrarExplica"_s, {u"Choose a new name for this file."_s, u"Elegí un nombre nuevo para este archivo."_s,
                                 u"Escolha um nome novo para este arquivo."_s}},
        {u"guardar"_s, {u"Save"_s, u"Guardar"_s, u"Salvar"_s}},
        {u"explorar"_s, {u"Browse"_s, u"Explorar"_s, u"Explorar"_s}},
        {u"espacio"_s, {u"Your NAS Space"_s, u"Tu espacio del NAS"_s, u"Seu espaço do NAS"_s}},
        {u"casa"_s, {u"Household"_s, u"De la casa"_s, u"Da casa"_s}},
        {u"cuentas"_s, {u"Accounts"_s, u"Cuentas"_s, u"Contas"_s}},
    };
    // The position in idiomas::ofrecidos() picks the column, so each list above must keep that
    // order. A language that is not found gives -1 and falls back to column 0, English.
    const int i = int(idiomas::ofrecidos().indexOf(idiomas::actual()));
    return textos.value(clave).value(i < 0 ? 0 : i, clave);
}
