#pragma once

#include "codigo_de_salida.h"
#include "decision_de_sincronia.h"
#include "fallo.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class ClienteDocs;
class ContextoCli;
class Subidas;

// One run of sync: walks a local folder and a NAS folder side by side and makes the target the
// same as the source, one way. Folders are listed while files move: the walk queues the files to
// send and a few transfers at once take them from the queue. Uploads go through the upload
// queue and its journal (put's road), downloads through the documents client's download to disk
// (get's road), resumed from the part an earlier run left.
class Sincronia : public QObject
{
    Q_OBJECT

public:
    struct Opciones
    {
        sincronia::Sentido sentido = sincronia::Sentido::subir;
        QString local;   // the folder on this computer, absolute
        QString remota;  // the folder on the NAS
        bool destinoExiste = true; // false only in a dry run whose target folder is not there yet
        bool ensayo = false; // --dry-run: tell, change nothing
        bool borrar = false; // --delete
        int transferencias = 2;
    };

    Sincronia(ContextoCli &contexto, ClienteDocs *docs, Opciones opciones);
    ~Sincronia() override;

    QCoro::Task<CodigoDeSalida> correr();

    // Whether the disk that holds `carpeta` (or its nearest existing folder) tells names apart by
    // case, found by looking up an existing name with its case turned round. Unknown: the
    // platform's usual disk.
    static bool distingueMayusculas(const QString &carpeta);

Q_SIGNALS:
    // Work was queued, or the walk ended.
    void cambio();

private:
    // A folder of the source and its place on the target, relative to the two roots.
    struct Par
    {
        QString relativa;
        QString local;
        QString remota;
        bool destinoExiste = true;
    };
    // A file to send.
    struct Envio
    {
        QString relativa;
        QString local;     // the file on this computer (its target when downloading)
        QString remota;    // uploading: the NAS folder it goes into; downloading: its NAS path
        QString nombre;
        qint64 tamano = 0;
        std::optional<qint64> modificadoMs; // downloading: the NAS's time, which the copy takes
        QString reemplaza; // uploading: the NAS path of the older copy that the new one replaces
    };
    // What one transfer slot is sending now, for the progress line.
    struct Ranura
    {
        QString relativa; // the file being sent
        QString subida;   // the upload's id
        QString ruta;     // the NAS path being downloaded
        qint64 base = 0;  // bytes an earlier run left of it
        qint64 hechos = 0;
    };

    QCoro::Task<> recorrer();
    QCoro::Task<> recorrerPar(Par par);
    QCoro::Task<> trabajar(int ranura);
    QCoro::Task<> subir(int ranura, Subidas *subidas, Envio envio);
    QCoro::Task<> bajar(int ranura, Envio envio);
    QCoro::Task<> eliminarEnElNas(QList<QPair<QString, QString>> rutas);
    void eliminarAca(const QString &relativa, const QString &ruta);
    QCoro::Task<bool> quitarDestino(QString relativa, QString local, QString remota);
    void encolar(Envio envio);

    void hecho(const QString &accion, const QString &relativa, const QString &linea, QJsonObject extra = {});
    void omitido(const QString &accion, const QString &relativa, const QString &motivo, const QString &codigo);
    void fallido(const QString &accion, const QString &relativa, const Fallo &fallo);
    void dibujar();
    bool seguir() const;

    ContextoCli &m_contexto;
    ClienteDocs *m_docs;
    Opciones m_opciones;
    bool m_distingueMayusculas = true;
    QElapsedTimer m_reloj;

    QList<Envio> m_pendientes;
    QList<Par> m_hijos; // the folders found in the folder being walked
    bool m_recorrido = false;
    std::vector<Ranura> m_ranuras;

    int m_archivos = 0;       // files to send, known so far
    int m_archivosHechos = 0; // of them, sent or failed
    qint64 m_bytes = 0;
    qint64 m_bytesHechos = 0; // of the files that ended
    int m_enviados = 0;
    qint64 m_bytesEnviados = 0;
    int m_carpetas = 0;
    int m_eliminados = 0;
    int m_iguales = 0;
    QList<QPair<QString, QString>> m_noSincronizados; // relative path, why
    std::optional<Fallo> m_primeraFalla;
};
