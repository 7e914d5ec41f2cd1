/*
 * Counts lines per key in windows of one second, each starting with the first line that opens it.
 * A window's pending count is reported either when its key comes again or by the sweep that admit
 * runs at most once a second, which also frees the places of ended windows.
 */
#include "framework/log/LogRateLimit.h"

namespace framework {

std::string LogRateLimit::summaryText(int64_t repeats, std::string_view line) {
    return "(" + std::to_string(repeats) + " more in the last second) " + std::string(line);
}

LogRateLimit::Admission LogRateLimit::admit(engine::LogLevel level, std::string_view line,
                                            double now, std::string_view foldKey) {
    Admission admission;
    if (now >= _nextSweep) {
        admission.summaries = flush(now);
        _nextSweep = now + 1;
    }
    Key key{level, !foldKey.empty(), std::string(foldKey.empty() ? line : foldKey)};
    auto found = _windows.find(key);
    if (found == _windows.end()) {
        admission.write = true;
        if (_windows.size() < MAX_TRACKED) _windows.emplace(std::move(key), Window{now, 1, 0});
        return admission;
    }
    Window& window = found->second;
    // Covers a window that ended between sweeps: started at 9.5 and kept by the sweep at 10.0, it
    // is over when its line returns at 10.6.
    if (now - window.start >= 1) {
        if (window.repeats > 0)
            admission.summaries.push_back({level, summaryText(window.repeats, found->first.text)});
        // Starts at zero written because the step below counts this line.
        window = Window{now, 0, 0};
    }
    if (window.written < LINES_PER_SECOND) {
        ++window.written;
        admission.write = true;
    } else {
        ++window.repeats;
    }
    return admission;
}

std::vector<LogRateLimit::Summary> LogRateLimit::flush(double now) {
    std::vector<Summary> summaries;
    for (auto it = _windows.begin(); it != _windows.end();) {
        if (now - it->second.start < 1) {
            ++it;
            continue;
        }
        if (it->second.repeats > 0)
            summaries.push_back(
                {it->first.level, summaryText(it->second.repeats, it->first.text)});
        it = _windows.erase(it);
    }
    return summaries;
}

}  // namespace framework
