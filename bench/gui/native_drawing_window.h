// The 100,000-element drawing of the native-file benchmark (or the drawing
// another builder appends) on a fresh document, in a view shown off screen with a client area of width x
// height at fit all, the grid off: the window in which the tool benchmarks work. The application object comes
// first; the document's files go to a folder of the benchmark's own, removed at the end.
#pragma once

#include "bench/gui/view_timing.h"
#include "bench/native_drawing.h"
#include "document/quendol2_doc.h"
#include "model/global_settings.h"
#include "platform/scripted_user_services.h"
#include "view/window/quendol_view.h"

#include <filesystem>
#include <string>

class NativeDrawingWindow {
public:
    NativeDrawingWindow(const std::string& benchmark, int width, int height,
                        void (*build)(EntityList&) = BuildNativeDrawing)
        : folder_(benchmark)
    {
        doc.OnNewDocument();
        ShowOffscreen(view, width, height);
        doc.m_entities.Clear();
        build(doc.m_entities);
        doc.RebuildSnapPoints();
        view.m_gridOn = 0;
        view.OnViewFitAll();
        view.FullRedraw();
    }
    NativeDrawingWindow(const NativeDrawingWindow&) = delete;
    NativeDrawingWindow& operator=(const NativeDrawingWindow&) = delete;

private:
    // The settings start values and the data folder are in place before the
    // document is made, which reads and writes its files there.
    struct DataFolder {
        explicit DataFolder(const std::string& benchmark)
            : path(std::filesystem::temp_directory_path() / ("quendol-bench-" + benchmark))
        {
            std::filesystem::create_directories(path);
            ApplySettingStartValues();
            g_dataFolder = path;
        }
        ~DataFolder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    };
    DataFolder folder_;

public:
    ScriptedUserServices services;
    CQuendol2Doc doc{services};
    CQuendolView view{doc};
};
