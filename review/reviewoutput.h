#pragma once

#include <QString>

class QJsonObject;

// The review folder: ORNDOCS_REVIEW_OUTPUT when set and not empty, else "orndocs-review" in the
// current directory. Used as given: a relative value stays relative to the current directory.
QString reviewOutputDir();

// Writes the report as Qt's indented JSON, all or nothing: an earlier file at `path` survives any
// failure to open, write or replace. True when the new report is in place.
bool writeReviewReport(const QString &path, const QJsonObject &report);

// The names of the review's files inside its folder; frames count from "frame-000.png".
QString frameFileName(int index);
QString snapshotFileName();
QString iconFileName();
QString reportFileName();
