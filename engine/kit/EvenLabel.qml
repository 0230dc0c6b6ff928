import QtQuick

// A label that wraps its lines as evenly as they go: narrower than itself where that takes no more lines, and centred,
// so that no word stands alone on the last line. A text that shrinks to fit (`bestFit`) keeps the whole width.
Label {
    id: label

    // The narrowest width that takes no more lines than the whole width, found by halving on a copy of the text.
    function balance() {
        let inset = 0
        if (width > 0 && text !== "" && !bestFit) {
            // Set here rather than bound, as a binding may follow the label only after this.
            trial.font = font
            trial.text = text
            trial.width = width
            const lines = trial.lineCount
            let fits = width
            let tooNarrow = width / (lines + 1)
            while (lines > 1 && fits - tooNarrow > 1) {
                const middle = (fits + tooNarrow) / 2
                trial.width = middle
                if (trial.lineCount > lines) tooNarrow = middle
                else fits = middle
            }
            inset = Math.floor((width - fits) / 2)
        }
        leftPadding = inset
        rightPadding = inset
    }

    onWidthChanged: balance()
    onTextChanged: balance()
    onFontChanged: balance()
    onBestFitChanged: balance()
    Component.onCompleted: balance()

    Text {
        id: trial
        visible: false
        textFormat: label.textFormat
        lineHeight: label.lineHeight
        wrapMode: label.wrapMode
    }
}
