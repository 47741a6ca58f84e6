#pragma once

#include "trebo_entrada_export.h"
#include "entrada/almacen_nas.h"
#include "entrada/direcciones_guardadas.h"

#include <QObject>
#include <QPointer>

#include <memory>

class ClienteNas;
class EleccionDeDireccion;
class EventosDePlataforma;

// The address election of one account, kept across program starts: restores the account's home,
// away and last address and its preference from secure storage, attaches the election to the
// account's NAS client, learns the NAS's advertised addresses, stores every change, and starts a
// new election pass when the network changes or the app returns to the foreground. Destroying it
// stops the listening; the election stays with the client.
class TREBO_ENTRADA_EXPORT DireccionSola : public QObject {
    Q_OBJECT

public:
    ~DireccionSola() override;

    // The stored set under `clave`. Never fails: anything unreadable is the empty set.
    static QCoro::Task<DireccionesGuardadas> leerGuardadas(std::shared_ptr<AlmacenNas> almacen, QString clave);

    // Builds the election for the client from the stored set and runs its first pass, waiting
    // for it only when it starts on the home address.
    static QCoro::Task<std::unique_ptr<DireccionSola>> preparar(std::shared_ptr<ClienteNas> cliente,
                                                                std::shared_ptr<AlmacenNas> almacen, QString clave,
                                                                EventosDePlataforma *eventos);

    // First call: stores the set, listens to the election and to the platform, and fetches the
    // advertised addresses. Later calls fetch them again until one fetch has succeeded.
    void escuchar();

    EleccionDeDireccion *eleccion() const { return m_eleccion; }
    bool escuchando() const { return m_escuchando; }
    bool yaConocidas() const { return m_yaConocidas; }

private:
    DireccionSola(std::shared_ptr<ClienteNas> cliente, std::shared_ptr<AlmacenNas> almacen, QString clave,
                  EleccionDeDireccion *eleccion, QPointer<EventosDePlataforma> eventos);

    void guardar();
    void elegirDeNuevo();
    QCoro::Task<> traerAnunciadas();

    std::shared_ptr<ClienteNas> m_cliente;
    std::shared_ptr<AlmacenNas> m_almacen;
    QString m_clave;
    QPointer<EleccionDeDireccion> m_eleccion;
    QPointer<EventosDePlataforma> m_eventos;
    bool m_escuchando = false;
    bool m_yaConocidas = false;
    bool m_trayendo = false; // the announced addresses are on their way: never asked twice at once
    bool m_otraVez = false;  // asked for again meanwhile: a failed try is followed by another
};
