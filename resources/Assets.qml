pragma Singleton
import QtQuick

// Addresses of the bundled resources by asset name, so that no screen spells a resource path.
QtObject {
    function image(name) {
        return "qrc:/images/" + name + ".svg";
    }

    function animation(name) {
        return "qrc:/animations/" + name + ".json";
    }

    function video(name) {
        return "qrc:/video/" + name + ".mp4";
    }

    // `ext` carries its dot, as in sound("move", ".wav").
    function sound(name, ext) {
        return "qrc:/sounds/" + name + ext;
    }
}
