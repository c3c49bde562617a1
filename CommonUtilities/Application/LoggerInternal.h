#pragma once
// The logger's internal steps: configuration file, registry value and log
// file. Internal to the logger.

#include <QString>
#include <QtGlobal>

// Reads "debug_conf.txt", or without it the registry value, and then
// writes the file.
void read_configuration_info();
// Composes the first lines (masks and settings, "#" between them) and
// writes the configuration file.
void update_configuration_info();
// Writes the configuration file: the given lines, then the help text.
void write_configuration_info(const QString& firstLines);
// Chooses the log file and removes old ones.
void prepare_log_file();
// Appends one line to the log file while FILELOG is on.
void write_log_line(const QString& line);
// Replaces a registered module's mask; other ids are ignored.
void set_plugin_mask(int moduleId, quint32 mask);

namespace LoggerConfiguration {
void setConfigurationPath(const QString& path);
QString configurationPath();
void reset();
} // namespace LoggerConfiguration

namespace LogFile {
QString logPath();
bool isOpen();
void reset();
} // namespace LogFile
