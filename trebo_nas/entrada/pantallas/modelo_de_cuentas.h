#pragma once

#include "trebo_entrada_qml_export.h"
#include "entrada/cuenta_nas.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SesionNas;

Q_MOC_INCLUDE("entrada/sesion_nas.h")

// The rows of the account group: every stored account in order, with what each row shows, the
// switch to a tapped account, and signing out of the active one.
class TREBO_ENTRADA_QML_EXPORT ModeloDeCuentas : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SesionNas *sesion READ sesion WRITE ponerSesion NOTIFY sesionChanged)
    // The signed-in person (name, else user) and the NAS of the active account.
    Q_PROPERTY(QString personaActiva READ personaActiva NOTIFY cambio)
    Q_PROPERTY(QString nasActivo READ nasActivo NOTIFY cambio)

public:
    enum Papel {
        cuenta = Qt::UserRole + 1,
        nombre,
        nas,
        inicial,
        activa,
        conSesion,
        // "Sign in again" for an account that is neither active nor holds a session.
        aviso,
    };
    Q_ENUM(Papel)

    using QAbstractListModel::QAbstractListModel;

    SesionNas *sesion() const { return m_sesion; }
    void ponerSesion(SesionNas *sesion);

    QString personaActiva() const;
    QString nasActivo() const;

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Does nothing for the active account; switches to any other and tells a failure in `mensaje`.
    Q_INVOKABLE void tocar(int fila);
    QCoro::Task<> tocarAhora(int fila);
    // Signs out of the active account (the next one with a session takes its place).
    Q_INVOKABLE void salir();

Q_SIGNALS:
    void sesionChanged();
    void cambio();
    void mensaje(const QString &texto);

private:
    void rehacer();

    QPointer<SesionNas> m_sesion;
    QList<CuentaNas> m_cuentas;
};
