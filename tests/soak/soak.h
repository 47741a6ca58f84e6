#pragma once

#include "fallas_al_azar.h"
#include "memoria.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/cliente_nas_docs.h"
#include "docs_ondrel/servicios/subidas.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Uploads, downloads, moves and deletes with undo against a test server whose faults change at
// random, then the checks: every file reported uploaded is on the server once with its bytes,
// every download reported done has the bytes uploaded, no token went to another NAS, and the
// memory did not keep growing.
class Soak
{
public:
    Soak(int segundos, quint32 semilla);
    // The report on standard output; false when a check failed.
    bool correr();

private:
    // What the soak knows of each file it uploaded, by name.
    enum class Estado { subiendo, presente, quizas };
    struct Archivo
    {
        QString local;
        QByteArray sha;
        Estado estado = Estado::subiendo;
        QString ruta; // on the server, while `presente`
    };

    bool preparar();
    void subirAlgunos();
    void bajarUno();
    void moverYDeshacer();
    void eliminarYDeshacer();
    void anotarSubidas();
    QString unoPresente();
    void terminarSubidas();
    void revisarServidor();
    void falta(const QString &que);
    void esperarUnPoco(int ms);

    const int m_segundos;
    QRandomGenerator m_azar;
    FallasAlAzar m_fallas;
    QTemporaryDir m_local;
    std::unique_ptr<ClienteNasDocs> m_nas;
    std::unique_ptr<ClienteDocs> m_docs;
    std::unique_ptr<Subidas> m_subidas;
    QString m_carpeta, m_otra;
    QHash<QString, Archivo> m_archivos;
    Memoria m_memoria;
    QStringList m_faltas;
    int m_operaciones = 0, m_fallidas = 0, m_bajadas = 0, m_movidas = 0, m_eliminadas = 0;
    int m_numero = 0;
};
