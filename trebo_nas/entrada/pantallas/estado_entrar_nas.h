#pragma once

#include "trebo_entrada_qml_export.h"
#include "entrada/llave/llave.h"
#include "red/error_nas.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class DireccionesDeEntrada;
class EstadoFilaDelNas;
class SesionNas;

Q_MOC_INCLUDE("entrada/sesion_nas.h")
Q_MOC_INCLUDE("entrada/direcciones_de_entrada.h")
Q_MOC_INCLUDE("entrada/pantallas/estado_fila_del_nas.h")

// What the sign-in screen knows and decides: its fields and their validation, the four situations
// and their titles, the address to sign in to, password, first-administrator and passkey sign-in,
// and the one message under the form with the count of failures that shakes it. The screen lays
// it out; it lives as long as one visit to the screen.
class TREBO_ENTRADA_QML_EXPORT EstadoEntrarNas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SesionNas *sesion READ sesion WRITE ponerSesion NOTIFY sesionChanged)
    Q_PROPERTY(QString subtituloDeLaPortada READ subtituloDeLaPortada WRITE ponerSubtituloDeLaPortada NOTIFY cambio)
    Q_PROPERTY(DireccionesDeEntrada *direcciones READ direcciones NOTIFY sesionChanged)
    Q_PROPERTY(EstadoFilaDelNas *fila READ fila CONSTANT)
    Q_PROPERTY(QString direccion READ direccion WRITE ponerDireccion NOTIFY cambio)
    Q_PROPERTY(QString nombre READ nombre WRITE ponerNombre NOTIFY cambio)
    Q_PROPERTY(QString correo READ correo WRITE ponerCorreo NOTIFY cambio)
    Q_PROPERTY(QString clave READ clave WRITE ponerClave NOTIFY cambio)
    Q_PROPERTY(bool mostrarClave READ mostrarClave WRITE ponerMostrarClave NOTIFY cambio)
    Q_PROPERTY(bool primera READ primera NOTIFY cambio)
    Q_PROPERTY(bool entrando READ entrando NOTIFY cambio)
    Q_PROPERTY(bool esperandoNavegador READ esperandoNavegador NOTIFY cambio)
    Q_PROPERTY(QString error READ error NOTIFY cambio)
    Q_PROPERTY(int fallos READ fallos NOTIFY cambio)
    Q_PROPERTY(QString errorNombre READ errorNombre NOTIFY cambio)
    Q_PROPERTY(QString errorCorreo READ errorCorreo NOTIFY cambio)
    Q_PROPERTY(QString errorClave READ errorClave NOTIFY cambio)
    Q_PROPERTY(QString titulo READ titulo NOTIFY cambio)
    Q_PROPERTY(QString subtitulo READ subtitulo NOTIFY cambio)
    Q_PROPERTY(bool conFilaDelNas READ conFilaDelNas NOTIFY cambio)
    Q_PROPERTY(bool puedeVolver READ puedeVolver NOTIFY cambio)

public:
    explicit EstadoEntrarNas(QObject *parent = nullptr);
    ~EstadoEntrarNas() override;

    SesionNas *sesion() const { return m_sesion; }
    void ponerSesion(SesionNas *sesion);
    DireccionesDeEntrada *direcciones() const { return m_direcciones.get(); }
    // What the found-NAS row shows of the discovery.
    EstadoFilaDelNas *fila() const { return m_fila; }
    // Passkeys go through the program's web sign-in window; tests give their own.
    void ponerVentana(std::shared_ptr<VentanaWeb> ventana);

    const QString &subtituloDeLaPortada() const { return m_subtituloDeLaPortada; }
    void ponerSubtituloDeLaPortada(const QString &texto);
    const QString &direccion() const { return m_direccion; }
    void ponerDireccion(const QString &texto);
    const QString &nombre() const { return m_nombre; }
    void ponerNombre(const QString &texto);
    const QString &correo() const { return m_correo; }
    void ponerCorreo(const QString &texto);
    const QString &clave() const { return m_clave; }
    void ponerClave(const QString &texto);
    bool mostrarClave() const { return m_mostrarClave; }
    void ponerMostrarClave(bool mostrar);

    bool primera() const { return m_primera; }
    bool entrando() const { return m_entrando; }
    // A passkey sign-in waits for the page open in the system browser.
    bool esperandoNavegador() const { return m_ventana->esperando(); }
    const QString &error() const { return m_error; }
    int fallos() const { return m_fallos; }
    const QString &errorNombre() const { return m_errorNombre; }
    const QString &errorCorreo() const { return m_errorCorreo; }
    const QString &errorClave() const { return m_errorClave; }
    QString titulo() const;
    QString subtitulo() const;
    // The found-NAS row instead of the address field: while searching or once an address is chosen.
    bool conFilaDelNas() const;
    // There is a live account to go back to (the screen offers it while no sign-in runs).
    bool puedeVolver() const;

    // When the screen first shows: the user of the expired account, and the address discovery.
    Q_INVOKABLE void arrancar();
    // Password sign-in, or the first administrator's creation.
    Q_INVOKABLE void entrar();
    // Passkey sign-in; ends with `llaveTerminada`.
    Q_INVOKABLE void conLlave();
    // While the browser is open: its page again, or the end of the wait with no message.
    Q_INVOKABLE void abrirPaginaDeNuevo();
    Q_INVOKABLE void cancelarLlave();
    Q_INVOKABLE void olvideLaClave();
    Q_INVOKABLE void volver();
    Q_INVOKABLE void buscarDeNuevo();
    // The secure-address dialog closed: the address the person chose to use, or an empty one.
    Q_INVOKABLE void responderDireccionSegura(const QUrl &elegida);

    // The same steps, awaitable. `conLlaveAhora` gives true when it left a message in the form.
    QCoro::Task<> entrarAhora();
    QCoro::Task<bool> conLlaveAhora();
    // The address to sign in to, or none with the reason in `error`.
    QCoro::Task<std::optional<QUrl>> servidorParaEntrar();

Q_SIGNALS:
    void sesionChanged();
    void cambio();
    // The passkey attempt ended; `mostrarFormulario` when it left a message to read.
    void llaveTerminada(bool mostrarFormulario);
    // Open the dialog about the secure address; answer with responderDireccionSegura.
    void explicarDireccionSegura(const QString &titulo, const QString &texto, const QString &boton,
                                 const QString &direccion);

private:
    QCoro::Task<> conLlaveYAvisar();
    QCoro::Task<bool> averiguarPrimera(QUrl direccion);
    QCoro::Task<> averiguarSinEsperar(QUrl direccion);
    QCoro::Task<QUrl> preguntarDireccionSegura(std::optional<QString> anunciada);
    void alCambiarDireccion();
    bool validar();
    void fallo();
    void ponerError(const QString &error);
    void ponerEntrando(bool entrando);
    void avisar() { Q_EMIT cambio(); }

    QPointer<SesionNas> m_sesion;
    std::unique_ptr<DireccionesDeEntrada> m_direcciones;
    EstadoFilaDelNas *m_fila;
    std::shared_ptr<VentanaWeb> m_ventana;
    QString m_subtituloDeLaPortada;
    QString m_direccion;
    QString m_nombre;
    QString m_correo;
    QString m_clave;
    bool m_mostrarClave = false;
    bool m_primera = false;
    bool m_entrando = false;
    QString m_error;
    int m_fallos = 0;
    QString m_errorNombre;
    QString m_errorCorreo;
    QString m_errorClave;
    std::optional<QUrl> m_averiguada;
    bool m_arrancado = false;
    std::shared_ptr<QPromise<QUrl>> m_respuestaSegura;
};
