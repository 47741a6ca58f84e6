#pragma once

#include "servidor_prueba/estado_casa.h"
#include "servidor_prueba/fallas.h"
#include "servidor_prueba/memoria_una_vez.h"
#include "servidor_prueba/servidor.h"
#include "servidor_prueba/volumen.h"

#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>

#include <mutex>

Q_DECLARE_LOGGING_CATEGORY(lcServidor)

namespace prueba {

// What every endpoint shares: the options, the household state and its file, the disk, the live
// access tokens, the counters of failed attempts and the passkey codes. Handlers run with
// `mutex` held; only the fault switches (`fallas`) have their own lock.
class Nucleo
{
public:
    Nucleo(OpcionesServidor opciones, Fallas &fallas);

    bool cargar(); // reads the state file, prepares the folders, fills the demo household
    void guardar();
    static qint64 ahora(); // seconds since the epoch

    // Sessions. A session answer: "acceso", "renovacion", "vence_acceso", "nas", "persona".
    QJsonObject abrirSesion(const Persona &persona, const QString &sesion = {});
    Persona *personaDeAcceso(const QString &acceso);
    void cerrarSesion(const QString &sesion);
    void vencerAccesos();
    void revocarSesiones(int persona);

    // Failed attempts (sign-in, NAS password, passkey), by a key such as "entrar:ana@casa.test".
    bool demasiados(const QString &clave);
    void anotarFallo(const QString &clave);
    void olvidarFallos(const QString &clave);

    // One-time codes of the passkey page, bound to the RFC 7636 challenge.
    QString codigoDeLlave(int persona, const QString &reto);
    std::optional<std::pair<int, QString>> tomarCodigo(const QString &codigo);

    const QJsonObject &hashDeNadie(); // a password hash of nobody, made once
    qint64 espacioLibre() const; // the quota's rest or the disk's free space, whichever is less
    void fijarCuota(qint64 bytes);
    QString llegadaDe(const QString &direccionRemota) const;

    const OpcionesServidor opciones;
    Fallas &fallas;
    Volumen volumen;
    EstadoCasa estado;
    MemoriaUnaVez unaVez;
    std::mutex mutex;

private:
    struct Acceso
    {
        int persona = 0;
        QString sesion;
        qint64 vence = 0;
    };
    struct CodigoDeLlave
    {
        int persona = 0;
        QString reto;
        qint64 vence = 0;
    };
    QString archivoDeEstado() const;
    QHash<QString, Acceso> m_accesos; // by digest of the access token
    QHash<QString, QList<qint64>> m_fallos;
    QHash<QString, CodigoDeLlave> m_codigos; // by digest of the code
    QJsonObject m_nadie;
    std::atomic<qint64> m_cuota;
};

} // namespace prueba
