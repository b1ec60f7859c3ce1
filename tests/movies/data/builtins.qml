import QtQuick

// Tries to leave marks on the language's own objects for other movies.
Item {
    function zostaw() {
        var zostawione = [];
        var proby = [
            function () { Object.prototype.kordela = 1; },
            function () { Array.prototype.kordela = 2; },
            function () { Math.kordela = 3; },
            function () { JSON.kordela = 4; },
            function () { String.prototype.trim = function () { return "x"; }; }
        ];
        for (var i = 0; i < proby.length; ++i) {
            try {
                proby[i]();
            } catch (e) {
            }
        }
        return zobacz();
    }

    function zobacz() {
        return [({}).kordela, [].kordela, Math.kordela, JSON.kordela, " a ".trim()].join(",");
    }
}
