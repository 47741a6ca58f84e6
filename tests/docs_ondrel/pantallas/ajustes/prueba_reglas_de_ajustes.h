#pragma once

#include <QObject>

// The settings' rules without a server or a window: who sees which settings groups, how people,
// roles and folders are named, the chooser's reasons and enabling, the add-person checks and the
// upload rows, the list loader with its guard against stale answers.
class PruebaReglasDeAjustes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gruposDeAjustes_data();
    void gruposDeAjustes();
    void roles_data();
    void roles();
    void nombres_data();
    void nombres();
    void iniciales_data();
    void iniciales();
    void espacioConectado_data();
    void espacioConectado();
    void resumenDeCarpeta_data();
    void resumenDeCarpeta();
    void elector_data();
    void elector();
    void correo_data();
    void correo();
    void clave_data();
    void clave();
    void faltante_data();
    void faltante();
    void nombreNuevo_data();
    void nombreNuevo();
    void filasDeSubidas();
    void motivoDeSubida_data();
    void motivoDeSubida();
    void cargaDeLista();
    void cargaDeListaSinDueno();
};
