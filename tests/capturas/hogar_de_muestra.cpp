/*
 * Starts a demo server in a temporary folder, signs accounts in against it and keeps their scopes
 * and records for QML to read. create() runs arrancar() once, which signs in first and then asks
 * for people and folders, since those requests go through Ana's scope. The upload samples and the
 * listing behind archivo() wait until a scene asks for them. Requests block in QCoro::waitFor,
 * which turns an event loop until the answer arrives.
 */
#include "hogar_de_muestra.h"

#include "docs_ondrel/api/cliente_casa.h"
#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/carpeta_temporal_privada.h"
#include "docs_ondrel/servicios/diario_de_subidas.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "servidor_prueba/servidor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSettings>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Gives the file its length without writing content: WriteOnly empties an existing file and
// resize() stretches it to `tamano`.
bool escribirArchivo(const QString &ruta, qint64 tamano)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::WriteOnly) && archivo.resize(tamano);
}

// Runs the event loop until `listo` holds or five seconds have gone by.
template <typename Condicion>
bool esperarA(Condicion listo)
{
    QDeadlineTimer limite(5000);
    while (!listo() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asks once more, so a condition met by the last batch of events counts even if the time has
    // run out.
    return listo();
}

} // namespace

// The application, as parent, deletes the household when it goes, and that runs the destructor
// below.
HogarDeMuestra::HogarDeMuestra()
    : QObject(QCoreApplication::instance())
{
}

HogarDeMuestra::~HogarDeMuestra()
{
    // The scopes stop their uploads before their clients and the server go.
    m_conSubidas.reset();
    m_alcances.clear();
    m_clientes.clear();
    if (m_servidor)
        m_servidor->parar();
}

HogarDeMuestra *HogarDeMuestra::create(QQmlEngine *, QJSEngine *)
{
    // A failed start still gives an object; what was not reached reads as null or as an empty map.
    static HogarDeMuestra *unico = [] {
        auto *hogar = new HogarDeMuestra;
        if (!hogar->arrancar())
            std::fprintf(stderr, "capturas: the demo household did not start\n");
        return hogar;
    }();
    // Without this the QML engine would take ownership and delete an object the static pointer
    // still refers to.
    QJSEngine::setObjectOwnership(unico, QJSEngine::CppOwnership);
    return unico;
}

bool HogarDeMuestra::arrancar()
{
    if (!m_raiz.isValid())
        return false;
    // The upload journals of these made-up accounts stay in the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_raiz.filePath(u"datos"_s)));

    prueba::OpcionesServidor opciones;
    opciones.raiz = m_raiz.filePath(u"servidor"_s);
    opciones.demo = true;
    opciones.iteracionesClave = 1000;
    m_servidor = std::make_unique<prueba::ServidorPrueba>(opciones);
    if (!m_servidor->arrancar())
        return false;
    // Two more levels under "Público", so the chooser has something to show deep down.
    const QString peliculas = opciones.raiz + u"/nas/Público/Películas"_s;
    for (const QString &hija : {u"Clásicos"_s, u"Dibujos"_s, u"Series/Temporada 1"_s})
        QDir().mkpath(peliculas + u'/' + hija);

    m_preferencias = std::make_unique<Preferencias>(
        std::make_unique<QSettings>(m_raiz.filePath(u"preferencias.ini"_s), QSettings::IniFormat));
    // The order matters: ana(), beto() and caro() read positions 0, 1 and 2.
    m_alcances.push_back(entrar(prueba::demo::usuarioAna, prueba::demo::claveAna, u"ana"_s));
    m_alcances.push_back(entrar(prueba::demo::usuarioBeto, prueba::demo::claveBeto, u"beto"_s));
    m_alcances.push_back(entrar(prueba::demo::usuarioCaro, prueba::demo::claveCaro, u"caro"_s));
    if (!m_alcances.back())
        return false;

    ClienteCasa casa = m_alcances.front()->casa();
    const QList<PersonaNas> personas = QCoro::waitFor(casa.personas());
    // Looping over the accounts first puts Ana, Beto and Caro in m_personas in that order, however
    // the server lists them, because personaAna() and its siblings read by position. A missing
    // person would shift the later ones; the size check at the end turns that into a failed start.
    for (const char *usuario : {prueba::demo::usuarioAna, prueba::demo::usuarioBeto, prueba::demo::usuarioCaro}) {
        for (const PersonaNas &p : personas) {
            if (p.usuario == QLatin1String(usuario))
                m_personas.append(RegistrosEnQml::persona(p));
        }
    }
    for (const CarpetaDeLaCasa &c : QCoro::waitFor(casa.carpetas())) {
        if (c.nombre() == QLatin1String(prueba::demo::carpetaFotos))
            m_fotos = RegistrosEnQml::carpeta(c);
    }
    for (const CarpetaDelNas &c : QCoro::waitFor(casa.explorarNas(QString()))) {
        if (c.nombre() == u"Público"_s)
            m_publico = RegistrosEnQml::carpetaDelNas(c);
    }
    // Has to follow the search above: the path to list is the "ruta" of the record just stored in
    // m_publico.
    for (const CarpetaDelNas &c : QCoro::waitFor(casa.explorarNas(m_publico.value(u"ruta"_s).toString()))) {
        if (c.nombre() == u"Películas"_s)
            m_peliculas = RegistrosEnQml::carpetaDelNas(c);
    }
    return m_personas.size() == 3 && !m_fotos.isEmpty() && !m_peliculas.isEmpty();
}

// Signs in with a new client and builds a scope on it, or returns null if signing in throws.
// `cuenta` names the scope and its download folder, so two scopes of one user, "ana" and
// "ana-subidas", stay apart.
std::unique_ptr<AlcanceDocs> HogarDeMuestra::entrar(const char *usuario, const char *clave, const QString &cuenta)
{
    OpcionesCliente opciones;
    opciones.base = m_servidor->direccion();
    auto nas = std::make_unique<ClienteNasDocs>(opciones);
    try {
        QCoro::waitFor(nas->entrar(QString::fromUtf8(usuario), QString::fromUtf8(clave)));
    } catch (...) {
        return {};
    }
    // The preview keeps what it downloads in a private temporary folder.
    PlataformaDocs plataforma;
    plataforma.temporal = std::make_shared<CarpetaTemporalPrivada>(m_raiz.filePath(u"temporal/"_s + cuenta));
    auto alcance = std::make_unique<AlcanceDocs>(nas.get(), m_preferencias.get(), cuenta, plataforma);
    // The scope holds a raw pointer to this client. Moving the unique_ptr hands over ownership and
    // leaves the object in place, so the pointer holds for as long as m_clientes keeps it.
    m_clientes.push_back(std::move(nas));
    return alcance;
}

AlcanceDocs *HogarDeMuestra::ana() const { return m_alcances.size() > 0 ? m_alcances[0].get() : nullptr; }
AlcanceDocs *HogarDeMuestra::beto() const { return m_alcances.size() > 1 ? m_alcances[1].get() : nullptr; }
AlcanceDocs *HogarDeMuestra::caro() const { return m_alcances.size() > 2 ? m_alcances[2].get() : nullptr; }

// Built on the first read. If signing in fails it stays null, and the next read tries again.
AlcanceDocs *HogarDeMuestra::conSubidas()
{
    if (!m_conSubidas && m_servidor)
        prepararSubidas();
    return m_conSubidas.get();
}

// An upload that an earlier run left half-way (in the journal), one into a folder that is no
// longer there, and one that stops answering after its first chunk, so it stays on its way.
void HogarDeMuestra::prepararSubidas()
{
    const QString cuenta = u"ana-subidas"_s;
    const QString locales = m_raiz.filePath(u"locales"_s);
    QDir().mkpath(locales);
    const QString escaneo = locales + u"/Escaneo del contrato.pdf"_s;
    const QString presupuesto = locales + u"/Presupuesto 2025.xlsx"_s;
    const QString video = locales + u"/Vacaciones en la costa.mp4"_s;
    escribirArchivo(escaneo, 12 * 1024 * 1024);
    escribirArchivo(presupuesto, 48 * 1024);
    escribirArchivo(video, 20 * 1024 * 1024);

    // Goes into the journal before the scope of the same account is made, so it is there to be
    // picked up as a leftover. With 5 of 12 MiB received it stands at about 42 %.
    DiarioDeSubidas(cuenta).guardar({.archivo = escaneo,
                                     .total = 12 * 1024 * 1024,
                                     .modificado = QFileInfo(escaneo).lastModified().toMSecsSinceEpoch(),
                                     .carpeta = u"/Familia"_s,
                                     .nombre = u"Escaneo del contrato.pdf"_s,
                                     .id = Subida::idNuevo(),
                                     .recibido = 5 * 1024 * 1024});
    m_conSubidas = entrar(prueba::demo::usuarioAna, prueba::demo::claveAna, cuenta);
    if (!m_conSubidas)
        return;
    Subidas *subidas = m_conSubidas->subidas();
    // Three uploads are the one from the journal plus the two added below. The last is the video,
    // which must have some bytes received.
    auto enCamino = [subidas] {
        const QList<Subida> todas = subidas->todas();
        return todas.size() == 3 && todas.last().recibido() > 0;
    };
    auto *servidor = m_servidor.get();
    // The lambda disconnects itself, but its handle exists only once connect() has returned; the
    // shared pointer lets it read the handle later. Connecting comes before agregar() so that no
    // change is missed.
    auto conexion = std::make_shared<QMetaObject::Connection>();
    *conexion = connect(subidas, &Subidas::cambiado, this, [enCamino, servidor, conexion] {
        if (!enCamino())
            return;
        // Not done earlier, or the video would stay at zero bytes and enCamino would never hold.
        servidor->colgarEn(u"/api/docs/subida"_s);
        QObject::disconnect(*conexion);
    });
    subidas->agregar(u"/Familia/Ya no está"_s, {presupuesto});
    subidas->agregar(u"/Familia"_s, {video});
    // The wait runs the event loop the uploads need. After a timeout the scope is still handed
    // out, with the uploads as far as they got.
    if (!esperarA(enCamino))
        std::fprintf(stderr, "capturas: the sample uploads did not get under way\n");
}

// The first call lists the folder and keeps its files, without subfolders, in m_familia; later
// calls only search there. An empty list is not remembered as an answer, so the next call asks
// again. An unknown name gives an invalid QVariant, which QML sees as undefined.
QVariant HogarDeMuestra::archivo(const QString &nombre)
{
    if (m_familia.isEmpty() && ana()) {
        const QString carpeta = u"/"_s + QString::fromUtf8(prueba::demo::carpetaFamilia);
        try {
            const Contenido contenido = QCoro::waitFor(ana()->cliente()->carpeta(carpeta));
            for (const Entrada &e : contenido.entradas())
                if (!e.carpeta())
                    m_familia.append(e);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "capturas: the folder Familia could not be listed: %s\n", e.what());
        }
    }
    for (const Entrada &e : std::as_const(m_familia))
        if (e.nombre() == nombre)
            return QVariant::fromValue(e);
    return {};
}
