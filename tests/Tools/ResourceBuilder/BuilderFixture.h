// A folder of sources that a test writes, and the tree built from it.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "tests/Support/TestFiles.h"
#include "tools/ResourceBuilder/Builder.h"

#include <gmock/gmock.h>

class BuilderFixture : public testing::Test {
protected:
    ~BuilderFixture() override { ResetSingletons(); }

    void Write(const std::string& name, std::string_view text) const { m_dir.Write("src/" + name, text); }
    std::string SourcePath(const std::string& name) const { return m_dir.Path("src/" + name); }
    std::string OutputPath(const std::string& name = "") const { return m_dir.Path("res/" + name); }
    std::string Output(const std::string& name) const { return ReadWholeFile(OutputPath(name)); }

    int Build() const { return Resources::Build(m_dir.Path("src"), OutputPath(), m_cache); }

    /// What the build is stopped with; empty when it passes.
    std::string BuildFailure() const
    {
        try {
            Build();
            return {};
        } catch (const Resources::BuildError& error) {
            return error.what();
        }
    }

    TempDir m_dir;
    Resources::Cache m_cache{m_dir.Path("cache")};
};
