import QtQuick
import Capturas

// The folder list in selection mode: marks instead of chevrons, two entries selected.
EscenaFilas {
    seleccionando: true
}
