import QtQuick

// The start-up splash: the page-background grey while the session starts.
Rectangle {
    color: "#F2F2F8"
}
