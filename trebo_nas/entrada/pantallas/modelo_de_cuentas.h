#pragma once

#include "entrada/cuenta_nas.h"

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class SesionNas;

Q_MOC_INCLUDE("entrada/sesion_nas.h")

// The rows of the account group: every stored account in order, with what each row shows, and
// the switch to a tapped account.
class ModeloDeCuentas : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SesionNas *sesion READ sesion WRITE ponerSesion NOTIFY sesionChanged)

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

    int rowCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Does nothing for the active account; switches to any other and tells a failure in `mensaje`.
    Q_INVOKABLE void tocar(int fila);
    QCoro::Task<> tocarAhora(int fila);

Q_SIGNALS:
    void sesionChanged();
    void mensaje(const QString &texto);

private:
    void rehacer();

    QPointer<SesionNas> m_sesion;
    QList<CuentaNas> m_cuentas;
};
