/*
 * Builds a demo household: sample files on disk, then people and folders in the Nucleo's state.
 * llenar starts the password hashes on other threads, has archivos write the files meanwhile, and
 * adds the records afterwards. archivos first lists its jobs, then creates their folders, then
 * runs them in parallel. The bytes of the samples stay in a cache shared by the whole process. The
 * state is changed in memory only; llenar does not save it.
 */
#include "servidor_prueba/hogar_demo.h"

#include "servidor_prueba/claves.h"
#include "servidor_prueba/muestras.h"
#include "servidor_prueba/nucleo.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>
#include <future>

namespace prueba {

namespace {
// UTF-8, because the sample names and texts hold accented letters, as in "Montaña".
QString s(const char *texto) { return QString::fromUtf8(texto); }

// Replaces an existing file but does not create folders, so the parent must be there already.
// Accepting fewer bytes than given counts as a failure.
bool escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// The samples are the same for every demo household: a process that starts many servers (the
// tests) makes each one once.
QByteArray muestra(const QString &clave, const std::function<QByteArray()> &hacer)
{
    static QMutex mutex;
    // Static, so it outlives each HogarDemo; the mutex covers every access to it, as several jobs
    // call this at once.
    static QHash<QString, QByteArray> hechas;
    {
        QMutexLocker lock(&mutex);
        const auto it = hechas.constFind(clave);
        if (it != hechas.constEnd())
            return *it;
    }
    // Made with the lock released, so a slow sample does not hold up the other threads. Two
    // threads that miss the same key together both make it, and the later insert replaces the
    // earlier one.
    const QByteArray bytes = hacer();
    QMutexLocker lock(&mutex);
    hechas.insert(clave, bytes);
    return bytes;
}

// One sample file to make. hecho is set by the thread that runs the job and read after all of them
// have finished, so it needs no lock.
struct Trabajo
{
    QString ruta;
    std::function<QByteArray()> hacer;
    bool hecho = false;
};
} // namespace

// Expects a state without people or folders: it appends without looking for existing ones. When
// the files fail it returns false with the three people already added and no household folders.
bool HogarDemo::llenar()
{
    // Password hashing is slow on purpose: the three hashes run while the files are made.
    const int iteraciones = n.opciones.iteracionesClave;
    auto hash = [&](const char *clave) {
        // launch::async starts the hash right away. The default policy could put it off until
        // get(), and the hashes would then run one after another.
        return std::async(std::launch::async, claves::protegerClave, s(clave), iteraciones);
    };
    auto claveAna = hash(demo::claveAna), claveBeto = hash(demo::claveBeto), claveCaro = hash(demo::claveCaro);
    const bool bien = archivos();
    // get() waits for the hash and may be called once per future. The order of the calls decides
    // the ids: on a new state Ana gets 1, Beto 2 and Caro 3, and the two folders below get 4 and
    // 5.
    auto persona = [&](const char *nombre, const char *usuario, std::future<QJsonObject> &clave, const char *rol) {
        Persona p;
        p.id = n.estado.idNuevo();
        p.nombre = s(nombre);
        p.usuario = s(usuario);
        p.rol = s(rol);
        p.clave = clave.get();
        n.estado.personas.append(p);
        return p.id;
    };
    const int ana = persona(demo::nombreAna, demo::usuarioAna, claveAna, "administrador");
    const int beto = persona(demo::nombreBeto, demo::usuarioBeto, claveBeto, "usuario");
    persona(demo::nombreCaro, demo::usuarioCaro, claveCaro, "invitado");
    if (!bien) {
        qCWarning(lcServidor) << "could not write the demo files under" << n.volumen.carpetaNas();
        return false;
    }
    // People are looked up by id only after the last append, since appending can move the elements
    // of the list.
    n.estado.persona(ana)->llaves.append(claves::resumen(s(demo::llaveAna)));
    n.estado.persona(beto)->espacio = s("/homes/") + s(demo::espacioBeto);
    // With paraTodos set, the empty list of people does not matter. The next folder names Ana and
    // Beto instead, so laVe is false there for Caro.
    n.estado.carpetas.append({n.estado.idNuevo(), s("/") + s(demo::carpetaFamilia), s(demo::carpetaFamilia), true, {}});
    n.estado.carpetas.append({n.estado.idNuevo(), s("/") + s(demo::carpetaFotos), s(demo::carpetaFotos), false, {ana, beto}});
    return true;
}

bool HogarDemo::archivos() const
{
    const QString nas = n.volumen.carpetaNas();
    const QString familia = nas + QLatin1Char('/') + s(demo::carpetaFamilia);
    const QString fotos = nas + QLatin1Char('/') + s(demo::carpetaFotos);
    const QString beto = nas + s("/homes/") + s(demo::espacioBeto);
    const QString ana = nas + s("/homes/") + s(demo::usuarioNasAna);

    QList<Trabajo> trabajos; // each sample is made and written on a thread of its own
    // Only records the job: no sample is made until blockingMap runs at the end.
    auto poner = [&](const QString &ruta, std::function<QByteArray()> hacer) { trabajos.append({ruta, std::move(hacer)}); };
    auto texto = [&](const QString &ruta, const char *contenido) {
        // The closure owns a copy of the text, because it runs long after this lambda has
        // returned.
        poner(ruta, [t = s(contenido)] { return t.toUtf8(); });
    };

    poner(familia + s("/Atardecer.jpg"), [] { return Muestras::paisaje(1600, 1067, QColor(240, 140, 90), QColor(70, 90, 60)); });
    poner(familia + s("/Plano de la casa.png"), [] { return Muestras::plano(640); });
    poner(familia + s("/Informe.pdf"), [] { return Muestras::pdf(s("Informe de la casa")); });
    texto(familia + s("/Lista de compras.txt"), "Pan\nLeche\nTomates\nCafé\nYerba\n");
    texto(familia + s("/Recetas.md"), "# Recetas\n\n## Empanadas\n\n- 500 g de harina\n- 1 cebolla\n- Carne picada\n\n"
                                      "Hornear **20 minutos** a 200 °C.\n");
    texto(familia + s("/Gastos.csv"), "mes,luz,agua,gas\nenero,5200,1800,3100\nfebrero,4900,1750,2900\nmarzo,5100,1900,2500\n");
    poner(familia + s("/Carta.docx"), [] {
        return Muestras::docx({s("Querida familia:"), s("Esta carta es un documento de Word armado por el servidor de prueba."),
                               s("Un abrazo, Ana.")});
    });
    poner(familia + s("/Fotos viejas.zip"), [] { return Muestras::zip(); });
    poner(familia + s("/Nota de voz.mp3"), [] { return Muestras::mp3(3); });
    poner(familia + s("/Paseo.mp4"), [] { return Muestras::mp4(2); });
    // An empty sample still counts as done: writing it returns 0, which equals its size.
    poner(familia + s("/Vacío.txt"), [] { return QByteArray(); });
    poner(familia + s("/Muchas notas/nota-0001.txt"), [] { return s("Nota número 1.\n").toUtf8(); });
    // The number is padded to four digits, so 2 becomes nota-0002.txt and the names sort in
    // numeric order. i is captured by value, as the loop has moved on by the time the job runs.
    for (int i = 2; i <= 2000; ++i)
        poner(familia + s("/Muchas notas/nota-%1.txt").arg(i, 4, 10, QLatin1Char('0')),
              [i] { return s("Nota número %1.\n").arg(i).toUtf8(); });

    poner(fotos + s("/Playa.jpg"), [] { return Muestras::paisaje(1200, 800, QColor(110, 180, 230), QColor(230, 210, 160)); });
    poner(fotos + s("/Bosque.jpg"), [] { return Muestras::paisaje(1200, 800, QColor(150, 190, 170), QColor(40, 100, 50)); });
    poner(fotos + s("/Nieve.jpg"), [] { return Muestras::paisaje(800, 1200, QColor(200, 215, 235), QColor(240, 240, 245)); });

    texto(beto + s("/Documentos/Presupuesto.csv"), "cosa,precio\nbici,120000\ncasco,25000\n");
    texto(beto + s("/Documentos/Apuntes.md"), "# Apuntes\n\nCosas para no olvidar.\n");
    poner(beto + s("/Documentos/Manual.pdf"), [] { return Muestras::pdf(s("Manual de la bici")); });
    poner(beto + s("/Fotos/Montaña.jpg"), [] { return Muestras::paisaje(1600, 1000, QColor(120, 160, 220), QColor(90, 80, 70)); });
    texto(ana + s("/Notas.txt"), "Las notas de Ana.\n");
    texto(nas + s("/Público/Leeme.txt"), "Una carpeta del NAS que todavía no es de la casa.\n");

    // Folders first, so that the threads only write files.
    for (const Trabajo &t : trabajos)
        QDir().mkpath(QFileInfo(t.ruta).absolutePath());
    // The cache key is the path below the NAS root, such as /Público/Leeme.txt, so a server with
    // another root finds the same sample. blockingMap returns when every job has ended, which
    // keeps the reference to nas valid and makes hecho ready to read.
    QtConcurrent::blockingMap(trabajos, [&nas](Trabajo &t) { t.hecho = escribir(t.ruta, muestra(t.ruta.mid(nas.size()), t.hacer)); });
    bool bien = std::all_of(trabajos.cbegin(), trabajos.cend(), [](const Trabajo &t) { return t.hecho; });
    // These folders hold no sample, so no job creates them. mkpath stands before "&& bien" so that
    // each one is tried even after an earlier failure. ExploradorNas::motivo reports the last two
    // as "reservada" for their first character.
    for (const char *carpeta : {"/Público/Películas", "/homes/caro", "/@eaDir", "/#recycle"})
        bien = QDir().mkpath(nas + s(carpeta)) && bien;
    return bien;
}

} // namespace prueba
